#pragma once

#include "platform/TKeyEvent.hpp"

namespace tueftelmond {

class TControl;
class TForm;

// The way in for a backend: what the window system reports of a form is passed on here, and
// the form's rules decide what it means. Not for the program: only backends include this.
class TFormBackend {
public:
    // Every key pressed while the form or one of its controls has the focus, before the
    // control sees it; the backend does what the outcome says.
    static TKeyOutcome KeyDown(TForm& form, const TKeyEvent& key);
    // After every change of the focus within the form: the default-button frame follows.
    static void FocusChanged(TForm& form);
    // The window has been closed, whichever way.
    static void Closed(TForm& form);
    // Where the focus goes when the form is first shown.
    static TControl* FirstFocus(const TForm& form);
};

}  // namespace tueftelmond
