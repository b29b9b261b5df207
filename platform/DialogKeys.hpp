#pragma once

#include "platform/TKeyEvent.hpp"

namespace tueftelmond {

class TBitBtn;
class TControl;
class TForm;

// The keys of a form, as a dialog has them, decided here for every backend:
// - Tab and Shift+Tab walk the form's tab stops in tab order, wrapping at both ends;
// - Enter presses the focused button, or the default button wherever else the focus is;
// - on a control that takes no typed characters, the arrow keys step among the controls that
//   share its parent, in tab order and wrapping, tab stops or not; in an edit field Left and
//   Right move the caret, and Up and Down move it as Left and Right do;
// - an accelerator letter presses its button with Alt, with or without Shift, anywhere, and
//   alone outside edit fields;
// - with Alt held nothing moves the focus, and Escape does nothing: a form has no cancel
//   button.
class DialogKeys {
public:
    static TKeyOutcome Handle(TForm& form, const TKeyEvent& key);

    // The control of the form that has the focus; none while the form has no focus.
    static TControl* FocusedControl(const TForm& form);
    // What Enter would press, and so what is drawn as the default button: the focused
    // button, or the form's default button while no button has the focus.
    static TBitBtn* ButtonPressedByEnter(const TForm& form);
    // Where the focus goes when the form is first shown.
    static TControl* FirstTabStop(const TForm& form);

private:
    static TKeyOutcome Tab(TForm& form, TControl* focus, const TShiftState& held);
    static TKeyOutcome Enter(TForm& form, const TShiftState& held);
    static TKeyOutcome Arrow(TControl* focus, const TKeyEvent& key);
    static TKeyOutcome Accelerator(TForm& form, const TControl* focus, const TKeyEvent& key);
    static void StepAmongSiblings(TForm& form, TControl& focus, bool forward);
};

}  // namespace tueftelmond
