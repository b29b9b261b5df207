/*
 * Wraps the native push button: its clicks go to Click, and its caption, default look and glyph
 * are passed on to the window.
 */
#include "platform/TBitBtn.hpp"

#include "platform/win32/DesignLayout.hpp"
#include "platform/win32/TNative.hpp"
#include "platform/win32/Win32Text.hpp"

namespace tueftelmond {

TBitBtn::TBitBtn(TControl& parent)
    : TControl(&parent, TNative::Child(parent, L"Button", WS_TABSTOP | BS_PUSHBUTTON)) {
    Native().onClick = [this] { Click(); };
}

void TBitBtn::SetCaption(std::string_view caption) {
    caption_ = caption;
    SetWindowTextW(Native().window, Widen(caption).c_str());
}

void TBitBtn::ShowAsDefault(bool isDefault) {
    HWND window = Native().window;
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    // Button types are numbers, not single flags, so the whole masked field is compared. A button
    // that already looks right is not redrawn.
    if (((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) == isDefault) return;
    SendMessageW(window, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

void TBitBtn::SetKind(TBitBtnKind kind) {
    kind_ = kind;
    Native().glyphKind = kind;
    ShowGlyph(Native());
}

}  // namespace tueftelmond
