/*
 * Wraps the native single-line edit field and keeps a tooltip in step with whether its text fits.
 * A hook on the field's window looks at each message it is given and, after one that may change
 * the text or the room, measures again and updates the tooltip if its text differs.
 */
#include "platform/TEdit.hpp"

#include <windows.h>

#include <memory>

#include "platform/win32/Accessibility.hpp"
#include "platform/win32/TNative.hpp"
#include "platform/win32/ToolTip.hpp"
#include "platform/win32/Win32Text.hpp"
#include "platform/win32/WindowHook.hpp"

namespace tueftelmond {
namespace {

// What the field's tooltip shows now.
struct FieldTip {
    // Compared with each new result, so that typing which leaves the tooltip as it was does not
    // set it again.
    std::wstring text;
};

int TextWidth(HWND field, const std::wstring& text) {
    if (text.empty()) return 0;
    HDC context = GetDC(field);
    HGDIOBJ previous =
        SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(field, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(context, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(context, previous);
    ReleaseDC(field, context);
    return size.cx;
}

// The room is the field's formatting rectangle, inside its border and margins.
void ShowWholeTextAsToolTip(HWND field, FieldTip& tip) {
    // One unit more than the length, for the terminating null; the count actually copied then
    // trims it, so "abc" takes a buffer of 4 and ends at 3.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(field)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(field, text.data(), static_cast<int>(text.size()))));
    RECT room{};
    SendMessageW(field, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&room));
    const std::wstring whole =
        Widen(TEdit::ToolTipFor(Narrow(text), TextWidth(field, text), room.right - room.left));
    if (whole == tip.text) return;
    tip.text = whole;
    ShowToolTip(field, tip.text);
}

// The messages after which the text or the room may have changed.
bool MayChangeFit(UINT message) {
    // Measuring sends the field messages of its own, such as WM_GETFONT and EM_GETRECT. Those must
    // stay out of this list, or the hook would set itself off without end.
    switch (message) {
        case WM_SETTEXT:
        case WM_CHAR:
        case WM_KEYDOWN:
        case WM_PASTE:
        case WM_CUT:
        case WM_CLEAR:
        case WM_UNDO:
        case EM_UNDO:
        case EM_REPLACESEL:
        case WM_SETFONT:
        case WM_SIZE:
            return true;
        default:
            return false;
    }
}

}  // namespace

TEdit::TEdit(TControl& parent)
    : TControl(&parent,
               TNative::Child(parent, L"Edit", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE)) {
    SetAccessibleRole(Native().window, AccessibleRole::Text);
    HWND field = Native().window;
    WindowHook hook;
    // The hook holds the window's handle and a shared tip, not this, so it does not depend on the
    // TEdit object.
    hook.after = [field, tip = std::make_shared<FieldTip>()](UINT message) {
        if (MayChangeFit(message)) ShowWholeTextAsToolTip(field, *tip);
    };
    AddWindowHook(field, std::move(hook));
    // An edit field takes 30,000 characters unless told otherwise; the program sets no limit.
    SendMessageW(Native().window, EM_SETLIMITTEXT, 0, 0);
}

std::string TEdit::Text() const {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(Native().window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(Native().window, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

void TEdit::ShowText(std::string_view text) {
    SetWindowTextW(Native().window, Widen(text).c_str());
    // Puts the caret at the start and scrolls to it, so a text too long for the field shows its
    // beginning.
    SendMessageW(Native().window, EM_SETSEL, 0, 0);
    SendMessageW(Native().window, EM_SCROLLCARET, 0, 0);
}

void TEdit::SetReadOnly(bool readOnly) {
    SendMessageW(Native().window, EM_SETREADONLY, readOnly ? TRUE : FALSE, 0);
}

bool TEdit::ReadOnly() const {
    // EM_SETREADONLY changes this style bit, so the window itself keeps the state.
    return (GetWindowLongPtrW(Native().window, GWL_STYLE) & ES_READONLY) != 0;
}

}  // namespace tueftelmond
