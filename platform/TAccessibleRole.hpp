#pragma once

namespace tueftelmond {

// What a screen reader is told a part is. Each backend says it in its accessibility API's
// words (AT-SPI, MSAA, ARIA).
enum class TAccessibleRole {
    // A form: the application's window, named by its caption.
    Window,
    // The information box: it waits to be read.
    Dialog,
    // The error box: spoken as it opens.
    Alert,
    // The panel that heads a form.
    Heading,
    // A group box around its fields.
    Grouping,
    Label,
    // A field; a read-only one says so through its state.
    Text,
    Button,
    // A box's message: read-only text that can be selected.
    Message,
    // A box's icon, named by what it means.
    Icon,
};

}  // namespace tueftelmond
