/*
 * Passes what a backend reports of a form on to the form's rules: keys and the first focus go to
 * DialogKeys, a closed window to the form itself. A focus change walks the whole tree of controls,
 * so that the button that had the default frame loses it.
 */
#include "platform/TFormBackend.hpp"

#include "platform/DialogKeys.hpp"
#include "platform/TBitBtn.hpp"
#include "platform/TForm.hpp"

namespace tueftelmond {
namespace {

void ShowDefaultFrame(const TControl& control, const TBitBtn* pressedByEnter) {
    for (const std::unique_ptr<TControl>& child : control.Controls()) {
        if (auto* button = dynamic_cast<TBitBtn*>(child.get())) {
            button->ShowAsDefault(button == pressedByEnter);
        }
        ShowDefaultFrame(*child, pressedByEnter);
    }
}

}  // namespace

TKeyOutcome TFormBackend::KeyDown(TForm& form, const TKeyEvent& key) {
    return DialogKeys::Handle(form, key);
}

void TFormBackend::FocusChanged(TForm& form) {
    ShowDefaultFrame(form, DialogKeys::ButtonPressedByEnter(form));
}

void TFormBackend::Closed(TForm& form) { form.NotifyClosed(); }

TControl* TFormBackend::FirstFocus(const TForm& form) { return DialogKeys::FirstTabStop(form); }

}  // namespace tueftelmond
