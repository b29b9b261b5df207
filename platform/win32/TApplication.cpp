#include "platform/TApplication.hpp"

// windows.h first: the other Windows headers build on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <shobjidl.h>
// clang-format on

#include <algorithm>

#include "platform/win32/ApplicationIcon.hpp"
#include "platform/win32/MessageLoop.hpp"
#include "platform/win32/TNative.hpp"
#include "platform/win32/Win32Text.hpp"

namespace tueftelmond {

struct TApplicationNative {
    std::wstring iconResource;
};

namespace {

const TApplicationNative* current = nullptr;

HICON LoadApplicationIcon(int widthMetric, int heightMetric) {
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), current->iconResource.c_str(),
                                         IMAGE_ICON, GetSystemMetrics(widthMetric),
                                         GetSystemMetrics(heightMetric), LR_SHARED));
}

}  // namespace

void ShowApplicationIcon(HWND window) {
    if (current == nullptr || current->iconResource.empty()) return;
    SendMessageW(window, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(LoadApplicationIcon(SM_CXICON, SM_CYICON)));
    SendMessageW(window, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(LoadApplicationIcon(SM_CXSMICON, SM_CYSMICON)));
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
    native_->iconResource = Widen(icon.ResourceName());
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
