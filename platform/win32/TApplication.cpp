#include "platform/TApplication.hpp"

// windows.h first: the other Windows headers build on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <shobjidl.h>
// clang-format on

#include <algorithm>
#include <vector>

#include "platform/win32/ApplicationIcon.hpp"
#include "platform/win32/MessageLoop.hpp"
#include "platform/win32/TNative.hpp"
#include "platform/win32/Win32Text.hpp"

namespace tueftelmond {

using IconHandle = std::unique_ptr<std::remove_pointer_t<HICON>, decltype(&DestroyIcon)>;

struct TApplicationNative {
    std::vector<TIcon::Image> iconImages;
    // The icons made for the windows, kept while they may show them.
    std::vector<IconHandle> icons;
};

namespace {

TApplicationNative* current = nullptr;

// A PNG image's width, from its header chunk; 0 for what is no PNG.
int PngWidth(const TIcon::Image& image) {
    constexpr std::size_t kWidthAt = 16;
    if (image.size() < kWidthAt + 4) return 0;
    int width = 0;
    for (std::size_t at = kWidthAt; at < kWidthAt + 4; ++at) width = width << 8 | image[at];
    return width;
}

// The image of the icon closest to the size asked for, at or above it where there is one,
// scaled to it by Windows.
HICON MakeApplicationIcon(int widthMetric, int heightMetric) {
    const int width = GetSystemMetrics(widthMetric);
    const int height = GetSystemMetrics(heightMetric);
    const TIcon::Image* chosen = nullptr;
    for (const TIcon::Image& image : current->iconImages) {
        chosen = &image;
        if (PngWidth(image) >= width) break;
    }
    if (chosen == nullptr) return nullptr;
    HICON icon = CreateIconFromResourceEx(const_cast<PBYTE>(chosen->data()),
                                          static_cast<DWORD>(chosen->size()), TRUE, 0x00030000,
                                          width, height, LR_DEFAULTCOLOR);
    if (icon != nullptr) current->icons.emplace_back(icon, DestroyIcon);
    return icon;
}

}  // namespace

void ShowApplicationIcon(HWND window) {
    if (current == nullptr || current->iconImages.empty()) return;
    SendMessageW(window, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(MakeApplicationIcon(SM_CXICON, SM_CYICON)));
    SendMessageW(window, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(MakeApplicationIcon(SM_CXSMICON, SM_CYSMICON)));
}

TApplication::TApplication(int&, char**, TExceptionReport report)
    : native_(std::make_unique<TApplicationNative>()) {
    instance_ = this;
    current = native_.get();
    SetExceptionReport(std::move(report));
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
}

TApplication::~TApplication() {
    instance_ = nullptr;
    current = nullptr;
}

std::string TApplication::ExecutablePath() {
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

void TApplication::SetTitle(std::string title) { title_ = std::move(title); }

void TApplication::SetIcon(const TIcon& icon) {
    native_->iconImages = icon.Images();
    for (const std::unique_ptr<TForm>& form : forms_) ShowApplicationIcon(WindowOf(*form));
}

// Windows groups the program's windows on the taskbar by it.
void TApplication::SetApplicationId(const std::string& id) {
    SetCurrentProcessExplicitAppUserModelID(Widen(id).c_str());
}

void TApplication::Run() {
    if (mainForm_ == nullptr) return;
    mainForm_->Show();
    RunMessageLoop([this] { return terminated_; });
}

void TApplication::Terminate() {
    terminated_ = true;
    PostQuitMessage(0);
}

}  // namespace tueftelmond
