#include "platform/NativeFactory.hpp"
#include "platform/win32/Win32Part.hpp"
#include "platform/win32/Win32Text.hpp"

namespace tueftelmond {
namespace {

// Windows' own edit control, with no limit on its text.
class Win32Edit : public Win32Part<NativeEdit> {
public:
    explicit Win32Edit(const NativeControl& parent)
        : Win32Part(parent, L"Edit", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE) {
        // An edit field takes 30,000 characters unless told otherwise; the program sets no
        // limit.
        SendMessageW(Window(), EM_SETLIMITTEXT, 0, 0);
        onChange = [this] {
            if (!settingText_ && onEdited_) onEdited_();
        };
    }

    std::string Text() const override { return Narrow(WindowText()); }
    void SelectAll() override { SendMessageW(Window(), EM_SETSEL, 0, -1); }
    void SetOnEdited(std::function<void()> handler) override { onEdited_ = std::move(handler); }

    void SetText(std::string_view text) override {
        settingText_ = true;
        SetWindowTextW(Window(), Widen(text).c_str());
        settingText_ = false;
        SendMessageW(Window(), EM_SETSEL, 0, 0);
        SendMessageW(Window(), EM_SCROLLCARET, 0, 0);
    }

    void SetReadOnly(bool readOnly) override {
        SendMessageW(Window(), EM_SETREADONLY, readOnly ? TRUE : FALSE, 0);
    }

    // The formatting rectangle, inside the field's border and margins.
    int TextRoom() const override {
        RECT room{};
        SendMessageW(Window(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&room));
        return MulDiv(room.right - room.left, USER_DEFAULT_SCREEN_DPI, Dpi());
    }

private:
    std::function<void()> onEdited_;
    // The program's own changes of the text are no edits.
    bool settingText_ = false;
};

}  // namespace

std::unique_ptr<NativeEdit> MakeNativeEdit(NativeControl& parent) {
    return std::make_unique<Win32Edit>(parent);
}

}  // namespace tueftelmond
