#include "platform/TForm.hpp"

#include <algorithm>
#include <memory>

#include "platform/win32/ApplicationIcon.hpp"
#include "platform/win32/DesignLayout.hpp"
#include "platform/win32/DialogKeys.hpp"
#include "platform/win32/Dpi.hpp"
#include "platform/win32/TNative.hpp"
#include "platform/win32/Win32Text.hpp"
#include "platform/win32/WindowClass.hpp"

namespace tueftelmond {
namespace {

// A single fixed border, with the system menu and the minimise and maximise boxes.
constexpr DWORD kStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;

std::unique_ptr<TNative> FormNative() {
    auto native = std::make_unique<TNative>();
    native->background = BrushOf(clBtnFace);
    WindowClass::Create(WindowClass::kForm, kStyle, 0, nullptr, native.get());
    native->dpi = DpiOf(native->window);
    return native;
}

SIZE FrameSize(const TNative& native) {
    RECT frame{0, 0, Scaled(native.clientSize.cx, native.dpi),
               Scaled(native.clientSize.cy, native.dpi)};
    AdjustWindowRectExForDpi(&frame, kStyle, FALSE, 0, static_cast<UINT>(native.dpi));
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// Centred on the work area, but never above or left of it.
void Centre(const TNative& native) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(native.window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    const SIZE frame = FrameSize(native);
    const LONG left = work.left + std::max(0L, (work.right - work.left - frame.cx) / 2);
    const LONG top = work.top + std::max(0L, (work.bottom - work.top - frame.cy) / 2);
    SetWindowPos(native.window, nullptr, left, top, frame.cx, frame.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND FirstTabStop(const TNative& native) {
    for (const TControl* control : native.tabOrder) {
        if (NativeOf(*control)->tabStop) return WindowOf(*control);
    }
    return nullptr;
}

// On a monitor of another density everything is laid out again at it, and the window takes
// the place Windows suggests, which keeps the client area's size at 96 dpi scaled.
void FollowDpi(const TForm& form, TNative& native, WPARAM wParam, LPARAM lParam) {
    native.dpi = LOWORD(wParam);
    LayOutAgain(form);
    const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
    SetWindowPos(native.window, nullptr, suggested.left, suggested.top,
                 suggested.right - suggested.left, suggested.bottom - suggested.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(native.window, nullptr, TRUE);
}

// The control that had the focus gets it back whenever the form is activated again: after a
// modal box, or after the user switched to another program.
std::optional<LRESULT> FormMessage(TForm& form, TNative& native, UINT message, WPARAM wParam,
                                   LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            form.Close();
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (focus != nullptr && IsChild(native.window, focus)) native.lastFocus = focus;
            } else {
                HWND focus = IsWindow(native.lastFocus) ? native.lastFocus : FirstTabStop(native);
                if (focus != nullptr && HIWORD(wParam) == 0) SetFocus(focus);
            }
            return 0;
        case WM_DPICHANGED:
            FollowDpi(form, native, wParam, lParam);
            return 0;
        case WM_SETFOCUS:
            if (IsWindow(native.lastFocus)) SetFocus(native.lastFocus);
            return 0;
        default:
            return std::nullopt;
    }
}

}  // namespace

TForm::TForm() : TControl(nullptr, FormNative()) {
    TNative& native = Native();
    native.onMessage = [this, &native](UINT message, WPARAM wParam, LPARAM lParam) {
        return FormMessage(*this, native, message, wParam, lParam);
    };
    auto keys = std::make_shared<DialogKeys>(*this);
    native.dialogKeys = [keys](const MSG& message) { return keys->Handle(message); };
    native.afterMessage = [keys] { keys->ShowDefaultFrame(); };
}

// The window outlives the form's own members by a little: it goes in ~TControl.
TForm::~TForm() {
    TNative& native = Native();
    native.onMessage = nullptr;
    native.dialogKeys = nullptr;
    native.afterMessage = nullptr;
}

void TForm::SetCaption(std::string_view caption) {
    caption_ = caption;
    SetWindowTextW(Native().window, Widen(caption).c_str());
}

void TForm::SetClientSize(int width, int height) {
    TNative& native = Native();
    native.clientSize = {width, height};
    const SIZE frame = FrameSize(native);
    SetWindowPos(native.window, nullptr, 0, 0, frame.cx, frame.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::SetColor(TColor color) {
    Native().background = BrushOf(color);
    InvalidateRect(Native().window, nullptr, TRUE);
}

void TForm::ApplyTabOrder() { Native().tabOrder = TabOrder(); }

void TForm::Show() {
    TNative& native = Native();
    if (!native.shown) {
        native.shown = true;
        Centre(native);
        native.lastFocus = FirstTabStop(native);
    }
    ShowApplicationIcon(native.window);
    ShowWindow(native.window, SW_SHOW);
    SetForegroundWindow(native.window);
}

void TForm::Close() {
    ShowWindow(Native().window, SW_HIDE);
    NotifyClosed();
}

bool TForm::Visible() const { return IsWindowVisible(Native().window) != FALSE; }

}  // namespace tueftelmond
