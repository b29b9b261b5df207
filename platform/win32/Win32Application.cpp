#include "platform/win32/Win32Application.hpp"

// windows.h first: the other Windows headers build on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <algorithm>
#include <string>

#include "platform/win32/ApplicationIcon.hpp"
#include "platform/win32/Dpi.hpp"
#include "platform/win32/MessageLoop.hpp"
#include "platform/win32/TNative.hpp"
#include "platform/win32/Win32Text.hpp"

namespace tueftelmond {
namespace {

const Win32Application* current = nullptr;

// A PNG image's width, from its header chunk; 0 for what is no PNG.
int PngWidth(const TIcon::Image& image) {
    constexpr std::size_t kWidthAt = 16;
    if (image.size() < kWidthAt + 4) return 0;
    int width = 0;
    for (std::size_t at = kWidthAt; at < kWidthAt + 4; ++at) width = width << 8 | image[at];
    return width;
}

BOOL CALLBACK KeepFirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR kept) {
    auto& first = *reinterpret_cast<std::wstring*>(kept);
    first = IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) : name;
    return FALSE;
}

// The executable's own icon, which Windows shows for it everywhere else, in the size asked for:
// its images are drawn for each size, where a scaled one loses its detail in a title bar.
IconHandle ExecutableIcon(int width, int height) {
    std::wstring name;
    EnumResourceNamesW(nullptr, RT_GROUP_ICON, KeepFirstName, reinterpret_cast<LONG_PTR>(&name));
    if (name.empty()) return nullptr;
    return IconOf(GetModuleHandleW(nullptr), name.c_str(), width, height);
}

// Else the image of the icon closest to the size asked for, at or above it where there is one,
// scaled to it by Windows.
IconHandle MakeApplicationIcon(int width, int height) {
    if (IconHandle own = ExecutableIcon(width, height)) return own;
    const TIcon::Image* chosen = nullptr;
    for (const TIcon::Image& image : current->IconImages()) {
        chosen = &image;
        if (PngWidth(image) >= width) break;
    }
    if (chosen == nullptr) return nullptr;
    return IconHandle(CreateIconFromResourceEx(const_cast<PBYTE>(chosen->data()),
                                               static_cast<DWORD>(chosen->size()), TRUE, 0x00030000,
                                               width, height, LR_DEFAULTCOLOR));
}

// The window owns the icon it shows; the one it showed before goes once it is replaced.
void SetIcon(TNative& native, WPARAM which, int widthMetric, int heightMetric, IconHandle& kept) {
    const int dpi = native.Dpi();
    IconHandle icon = MakeApplicationIcon(SystemMetricAtDpi(widthMetric, dpi),
                                          SystemMetricAtDpi(heightMetric, dpi));
    SendMessageW(native.Window(), WM_SETICON, which, reinterpret_cast<LPARAM>(icon.get()));
    kept = std::move(icon);
}

BOOL CALLBACK ShowIconOn(HWND window, LPARAM) {
    if (TNative* native = NativeOf(window)) ShowApplicationIcon(*native);
    return TRUE;
}

}  // namespace

void ShowApplicationIcon(TNative& native) {
    if (current == nullptr || current->IconImages().empty()) return;
    SetIcon(native, ICON_BIG, SM_CXICON, SM_CYICON, native.bigIcon);
    SetIcon(native, ICON_SMALL, SM_CXSMICON, SM_CYSMICON, native.smallIcon);
}

Win32Application::Win32Application() {
    current = this;
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
}

Win32Application::~Win32Application() { current = nullptr; }

// The task bar shows each window's own caption.
void Win32Application::SetTitle(const std::string&) {}

void Win32Application::SetIcon(const TIcon& icon) {
    iconImages_ = icon.Images();
    EnumThreadWindows(GetCurrentThreadId(), ShowIconOn, 0);
}

// Windows groups a program's windows on the taskbar with its Start-menu shortcut by the
// executable's path, unless the process names an id of its own; then the shortcut must carry
// the same id, which the installer's does not. Naming none also spares every start loading
// the shell's DLLs.
void Win32Application::SetApplicationId(const std::string&) {}

void Win32Application::Run() {
    RunMessageLoop([this] { return quit_; });
}

void Win32Application::Quit() {
    quit_ = true;
    PostQuitMessage(0);
}

std::unique_ptr<NativeApplication> MakeNativeApplication(int&, char**) {
    return std::make_unique<Win32Application>();
}

std::string NativeExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    std::replace(path.begin(), path.end(), L'\\', L'/');
    return Narrow(path);
}

}  // namespace tueftelmond
