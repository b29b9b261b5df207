/*
 * Turns key-down messages into focus moves and button clicks, and keeps the default frame on the
 * right button. Handle splits plain keys from those with Alt; Tab walks the form's tabOrder,
 * arrows walk the children of the focused control's parent, and letters and digits are compared
 * with the button captions. Each lookup starts afresh from the current focus and control tree. The
 * only state kept between calls is the window that had the focus when the frame was last set.
 */
#include "platform/win32/DialogKeys.hpp"

#include <algorithm>
#include <cwctype>
#include <vector>

#include "platform/TBitBtn.hpp"
#include "platform/TForm.hpp"
#include "platform/win32/TNative.hpp"
#include "platform/win32/Win32Text.hpp"

namespace tueftelmond {
namespace {

// The high bit of GetKeyState's result means "down" and makes the SHORT negative. It tells the
// state as of the message being handled, not that of the moment.
bool Held(int key) { return GetKeyState(key) < 0; }

bool IsEdit(HWND window) {
    wchar_t className[8] = {};
    // A longer class name is cut to seven characters, which still cannot equal "Edit".
    GetClassNameW(window, className, 8);
    return lstrcmpiW(className, L"Edit") == 0;
}

bool IsArrow(WPARAM key) {
    return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
}

bool CanFocus(const TControl& control) {
    HWND window = WindowOf(control);
    return IsWindowVisible(window) && IsWindowEnabled(window);
}

// Depth first, a button before anything inside it. This order decides which of two buttons with
// the same accelerator is tried first.
void CollectButtons(const TControl& control, std::vector<TBitBtn*>& buttons) {
    for (const std::unique_ptr<TControl>& child : control.Controls()) {
        if (auto* button = dynamic_cast<TBitBtn*>(child.get())) buttons.push_back(button);
        CollectButtons(*child, buttons);
    }
}

std::vector<TBitBtn*> ButtonsOf(const TControl& form) {
    std::vector<TBitBtn*> buttons;
    CollectButtons(form, buttons);
    return buttons;
}

// The letter after the caption's "&", as a virtual-key code; none for "&&" or no "&".
WPARAM AcceleratorOf(const std::string& caption) {
    const std::wstring text = Widen(caption);
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != L'&') continue;
        // A doubled "&" stands for a literal one, so both characters are stepped over: "A && &b"
        // yields 'B'.
        if (text[at + 1] == L'&') {
            ++at;
            continue;
        }
        const auto letter = static_cast<WPARAM>(std::towupper(text[at + 1]));
        // The first single "&" decides. If an umlaut or a punctuation mark follows it, the caption
        // has no accelerator, even when another "&" comes later.
        return (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ? letter : 0;
    }
    return 0;
}

void MoveFocusTo(const TControl& control) {
    HWND window = WindowOf(control);
    SetFocus(window);
    // As in a dialog, a field reached by the keyboard has its whole text selected.
    if (IsEdit(window)) SendMessageW(window, EM_SETSEL, 0, -1);
}

}  // namespace

bool DialogKeys::Handle(const MSG& message) const {
    if (message.message == WM_KEYDOWN) return HandleKey(message.wParam);
    if (message.message == WM_SYSKEYDOWN) {
        // With Alt held an accelerator still presses its button, but nothing moves the focus.
        if (IsArrow(message.wParam) || message.wParam == VK_TAB) return true;
        return PressAccelerator(message.wParam);
    }
    return false;
}

bool DialogKeys::HandleKey(WPARAM key) const {
    const bool shift = Held(VK_SHIFT);
    const bool control = Held(VK_CONTROL);
    switch (key) {
        case VK_TAB:
            // Ctrl+Tab is not a dialog key here and goes on to the focused control.
            if (control) return false;
            StepTabOrder(!shift);
            return true;
        case VK_RETURN:
            if (shift || control) return false;
            if (TBitBtn* focused = FocusedButton()) {
                focused->Click();
            } else if (TBitBtn* button = form_.DefaultButton()) {
                button->Click();
            }
            // Enter counts as handled even when there was no button to click, so the focused
            // control does not get it.
            return true;
        case VK_ESCAPE:
            return true;
        default:
            break;
    }
    // From here on the keys belong to an edit field that has the focus: arrows move its caret and
    // letters are typed. Tab, Enter and Escape were dealt with above and work there too.
    if (IsEdit(GetFocus())) return false;
    if (IsArrow(key)) {
        StepAmongSiblings(key == VK_RIGHT || key == VK_DOWN);
        return true;
    }
    return !control && PressAccelerator(key);
}

bool DialogKeys::PressAccelerator(WPARAM key) const {
    for (TBitBtn* button : ButtonsOf(form_)) {
        // A hidden or disabled button does not use up its letter; a later button with the same one
        // can still be pressed.
        if (AcceleratorOf(button->Caption()) == key && CanFocus(*button)) {
            button->Click();
            // The search ends with the click, since a click handler may change the controls the
            // list was made from.
            return true;
        }
    }
    return false;
}

void DialogKeys::StepTabOrder(bool forward) const {
    std::vector<TControl*> stops;
    for (TControl* control : NativeOf(form_)->tabOrder) {
        // Visibility and enabling are checked at every step, so a control disabled a moment ago is
        // passed over.
        if (NativeOf(*control)->tabStop && CanFocus(*control)) stops.push_back(control);
    }
    if (stops.empty()) return;
    const auto current = std::find(stops.begin(), stops.end(), FocusedControl());
    // When the focus is on no tab stop, Tab enters the chain at its first control and Shift+Tab at
    // its last.
    if (current == stops.end()) {
        MoveFocusTo(*(forward ? stops.front() : stops.back()));
        return;
    }
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    const std::ptrdiff_t at = current - stops.begin();
    // Going back adds count - 1 instead of subtracting 1, which keeps the remainder from turning
    // negative: from 0 of 3 it gives (0 + 2) % 3 = 2, the last one.
    MoveFocusTo(*stops[static_cast<std::size_t>((at + (forward ? 1 : count - 1)) % count)]);
}

// In creation order, wrapping, stopping on every control that can have the focus, tab stop
// or not.
void DialogKeys::StepAmongSiblings(bool forward) const {
    TControl* focused = FocusedControl();
    if (focused == nullptr || focused->Parent() == nullptr) return;
    std::vector<TControl*> siblings;
    for (const std::unique_ptr<TControl>& sibling : focused->Parent()->Controls()) {
        if (NativeOf(*sibling)->focusable && CanFocus(*sibling)) siblings.push_back(sibling.get());
    }
    const auto current = std::find(siblings.begin(), siblings.end(), focused);
    if (current == siblings.end()) return;
    const auto count = static_cast<std::ptrdiff_t>(siblings.size());
    const std::ptrdiff_t at = current - siblings.begin();
    // Plain SetFocus, so unlike Tab an arrow key does not select the text of a field it reaches.
    SetFocus(
        WindowOf(*siblings[static_cast<std::size_t>((at + (forward ? 1 : count - 1)) % count)]));
}

TControl* DialogKeys::FocusedControl() const {
    // Null when no window of this thread has the focus or when the focused window has no TNative.
    const TNative* native = NativeOf(GetFocus());
    return native != nullptr ? native->control : nullptr;
}

TBitBtn* DialogKeys::FocusedButton() const { return dynamic_cast<TBitBtn*>(FocusedControl()); }

void DialogKeys::ShowDefaultFrame() {
    HWND focus = GetFocus();
    // Cheap enough to be called often: without a change of focus nothing is looked up or redrawn.
    if (focus == framedFocus_) return;
    framedFocus_ = focus;
    const TBitBtn* focused = FocusedButton();
    const TBitBtn* defaultButton = form_.DefaultButton();
    for (TBitBtn* button : ButtonsOf(form_)) {
        // With the focus in an edit field, focused is null and the default button has the frame;
        // with the focus on another button, that one has it and the default button loses it.
        const bool framed = button == focused || (focused == nullptr && button == defaultButton);
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(WindowOf(*button), GWL_STYLE));
        // Buttons that already look right are left alone, because BM_SETSTYLE with TRUE redraws
        // them.
        if (((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) == framed) continue;
        SendMessageW(WindowOf(*button), BM_SETSTYLE, framed ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON,
                     TRUE);
    }
}

}  // namespace tueftelmond
