#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/TControl.hpp"
#include "platform/TObject.hpp"

namespace tueftelmond {

enum class TMsgDlgType { mtError, mtInformation };

// What a screen reader is told a box is: an alert interrupts, a dialog waits to be read.
enum class TMessageRole { Alert, Dialog };

// A modal message box: the kind's icon at the top left, the message beside it and one OK
// button that is both default (Enter) and cancel (Escape). Lines break at carriage returns
// and line feeds; a line wider than half the screen wraps at word boundaries, or anywhere in
// a word too long for a line, and a message too tall for the screen scrolls, so the OK
// button always stays in reach. Ctrl+C copies the message. The box is owned by the window
// that is active when it opens, and that window gets the keyboard back when it closes.
class TMessageForm : public TObject {
public:
    TMessageForm(TMsgDlgType type, std::string caption, std::string message);
    ~TMessageForm() override;

    TMsgDlgType Type() const;
    const std::string& Caption() const;
    // The message as shown: every line break a line feed.
    const std::string& Message() const;
    // Centred on the screen; returns when the box is closed.
    void ShowModal();

    // An error is an alert, spoken as it opens; the information is a dialog.
    static TMessageRole RoleOf(TMsgDlgType type);
    // What the kind's icon means, for those who cannot see it.
    static std::string IconMeaningOf(TMsgDlgType type);
    // What a screen reader reads as the box opens: the icon's meaning, then the message.
    static std::string DescriptionOf(TMsgDlgType type, std::string_view message);

private:
    // Each backend's way to the native part of a box.
    friend TNative& NativeOf(const TMessageForm& box);

    TMsgDlgType type_;
    std::string caption_;
    std::string message_;
    std::unique_ptr<TNative> native_;
};

}  // namespace tueftelmond
