#pragma once

#include <windows.h>

namespace tueftelmond {

class TBitBtn;
class TControl;
class TForm;

// A form's keys, as a dialog has them: Tab and Shift+Tab along the focus chain, Enter on the
// focused or the default button, the arrow keys among a control's siblings where the control
// has no use for them, accelerators with Alt anywhere and alone outside edit fields, Escape
// doing nothing; nothing moves the focus while Alt is held. It also keeps the default-button
// frame on the focused button, or on the default one while no button has the focus.
class DialogKeys {
public:
    explicit DialogKeys(TForm& form) : form_(form) {}

    // Whether the message was a dialog key and has been handled.
    bool Handle(const MSG& message) const;
    void ShowDefaultFrame();

private:
    bool HandleKey(WPARAM key) const;
    bool PressAccelerator(WPARAM key) const;
    void StepTabOrder(bool forward) const;
    void StepAmongSiblings(bool forward) const;
    TControl* FocusedControl() const;
    TBitBtn* FocusedButton() const;

    TForm& form_;
    HWND framedFocus_ = nullptr;
};

}  // namespace tueftelmond
