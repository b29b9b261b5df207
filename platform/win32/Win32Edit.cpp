#include "platform/win32/Win32Edit.hpp"

#include "platform/NativeFactory.hpp"
#include "platform/win32/Win32Text.hpp"

namespace tueftelmond {

Win32Edit::Win32Edit(const NativeControl& parent)
    : Win32Part(parent, L"Edit", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE) {
    // An edit field takes 30,000 characters unless told otherwise; the program sets no limit.
    SendMessageW(Window(), EM_SETLIMITTEXT, 0, 0);
    onChange = [this] {
        if (!settingText_ && onEdited_) onEdited_();
    };
}

void Win32Edit::SetText(std::string_view text) {
    settingText_ = true;
    SetWindowTextW(Window(), Widen(text).c_str());
    settingText_ = false;
    SendMessageW(Window(), EM_SETSEL, 0, 0);
    SendMessageW(Window(), EM_SCROLLCARET, 0, 0);
}

std::string Win32Edit::Text() const { return Narrow(WindowText()); }

void Win32Edit::SetReadOnly(bool readOnly) {
    SendMessageW(Window(), EM_SETREADONLY, readOnly ? TRUE : FALSE, 0);
}

void Win32Edit::SelectAll() { SendMessageW(Window(), EM_SETSEL, 0, -1); }

// The formatting rectangle, inside the field's border and margins.
int Win32Edit::TextRoom() const {
    RECT room{};
    SendMessageW(Window(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&room));
    return MulDiv(room.right - room.left, USER_DEFAULT_SCREEN_DPI, Dpi());
}

void Win32Edit::SetOnEdited(std::function<void()> handler) { onEdited_ = std::move(handler); }

std::unique_ptr<NativeEdit> MakeNativeEdit(NativeControl& parent) {
    return std::make_unique<Win32Edit>(parent);
}

}  // namespace tueftelmond
