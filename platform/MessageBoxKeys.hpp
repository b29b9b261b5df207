#pragma once

#include "platform/TKeyEvent.hpp"

namespace tueftelmond {

enum class TMessageBoxAction {
    // The control with the focus in the box handles the key.
    ToControl,
    // The box closes: Enter presses its one button, which is default and cancel at once.
    Close,
    // The selected text of the message, or the whole message without a selection, goes to
    // the clipboard.
    Copy,
};

// The keys of a message box: Enter and Escape close it, Ctrl+C copies its message.
class MessageBoxKeys {
public:
    static TMessageBoxAction Handle(const TKeyEvent& key);
};

}  // namespace tueftelmond
