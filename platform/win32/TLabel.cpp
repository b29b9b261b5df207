#include "platform/TLabel.hpp"

#include "platform/win32/Accessibility.hpp"
#include "platform/win32/TNative.hpp"
#include "platform/win32/Win32Text.hpp"

namespace tueftelmond {

TLabel::TLabel(TControl& parent)
    : TControl(&parent, TNative::Child(parent, L"Static", SS_LEFT | SS_NOPREFIX)) {
    SetAccessibleRole(Native().window, AccessibleRole::StaticText);
}

void TLabel::SetCaption(std::string_view caption) {
    caption_ = caption;
    SetWindowTextW(Native().window, Widen(caption).c_str());
}

// Windows names a field by the static text right before it among its siblings; the name
// told to screen readers adds the group, as the same field is called on Linux.
void TLabel::SetFocusControl(TControl& control) {
    focusControl_ = &control;
    SetWindowPos(WindowOf(control), Native().window, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetAccessibleName(WindowOf(control), Widen(AccessibleNameOf(control)));
}

}  // namespace tueftelmond
