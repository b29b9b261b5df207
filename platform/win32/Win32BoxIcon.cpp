#include "platform/NativeFactory.hpp"
#include "platform/win32/Dpi.hpp"
#include "platform/win32/Win32Part.hpp"

namespace tueftelmond {
namespace {

constexpr int kIconSize = 32;

// The system's icon of a box's kind, as its own message boxes show it, loaded at the size of
// the window's density.
class Win32BoxIcon : public Win32Part<NativeControl> {
public:
    Win32BoxIcon(const NativeControl& parent, TMsgDlgType type)
        : Win32Part(parent, L"Static", SS_ICON), type_(type) {
        onDpiChanged = [this] { ShowIcon(); };
        ShowIcon();
    }

private:
    void ShowIcon() {
        const int size = Scaled(kIconSize, Dpi());
        const WORD systemIcon = type_ == TMsgDlgType::mtError ? OIC_HAND : OIC_NOTE;
        IconHandle icon = IconOf(nullptr, MAKEINTRESOURCEW(systemIcon), size, size);
        SendMessageW(Window(), STM_SETICON, reinterpret_cast<WPARAM>(icon.get()), 0);
        icon_ = std::move(icon);
    }

    TMsgDlgType type_;
    IconHandle icon_;
};

}  // namespace

std::unique_ptr<NativeControl> MakeNativeBoxIcon(NativeControl& parent, TMsgDlgType type) {
    return std::make_unique<Win32BoxIcon>(parent, type);
}

}  // namespace tueftelmond
