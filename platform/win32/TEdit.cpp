#include "platform/TEdit.hpp"

#include "platform/win32/TNative.hpp"
#include "platform/win32/Win32Text.hpp"

namespace tueftelmond {

TEdit::TEdit(TControl& parent)
    : TControl(&parent,
               TNative::Child(parent, L"Edit", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE)) {
    // An edit field takes 30,000 characters unless told otherwise; the program sets no limit.
    SendMessageW(Native().window, EM_SETLIMITTEXT, 0, 0);
}

std::string TEdit::Text() const {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(Native().window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(Native().window, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

void TEdit::SetText(std::string_view text) {
    SetWindowTextW(Native().window, Widen(text).c_str());
    SendMessageW(Native().window, EM_SETSEL, 0, 0);
    SendMessageW(Native().window, EM_SCROLLCARET, 0, 0);
}

void TEdit::SetReadOnly(bool readOnly) {
    SendMessageW(Native().window, EM_SETREADONLY, readOnly ? TRUE : FALSE, 0);
}

bool TEdit::ReadOnly() const {
    return (GetWindowLongPtrW(Native().window, GWL_STYLE) & ES_READONLY) != 0;
}

}  // namespace tueftelmond
