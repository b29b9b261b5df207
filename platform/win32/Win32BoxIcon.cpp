#include "platform/win32/Win32BoxIcon.hpp"

#include "platform/NativeFactory.hpp"
#include "platform/win32/Dpi.hpp"

namespace tueftelmond {
namespace {

constexpr int kIconSize = 32;

}  // namespace

Win32BoxIcon::Win32BoxIcon(const NativeControl& parent, TMsgDlgType type)
    : Win32Part(parent, L"Static", SS_ICON), type_(type) {
    onDpiChanged = [this] { ShowIcon(); };
    ShowIcon();
}

void Win32BoxIcon::ShowIcon() {
    const int size = Scaled(kIconSize, Dpi());
    const WORD systemIcon = type_ == TMsgDlgType::mtError ? OIC_HAND : OIC_NOTE;
    IconHandle icon = IconOf(nullptr, MAKEINTRESOURCEW(systemIcon), size, size);
    SendMessageW(Window(), STM_SETICON, reinterpret_cast<WPARAM>(icon.get()), 0);
    icon_ = std::move(icon);
}

std::unique_ptr<NativeControl> MakeNativeBoxIcon(NativeControl& parent, TMsgDlgType type) {
    return std::make_unique<Win32BoxIcon>(parent, type);
}

}  // namespace tueftelmond
