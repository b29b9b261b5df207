#include "platform/TForm.hpp"

#include <memory>

#include "platform/Centring.hpp"
#include "platform/TFormBackend.hpp"
#include "platform/win32/ApplicationIcon.hpp"
#include "platform/win32/DesignLayout.hpp"
#include "platform/win32/Dpi.hpp"
#include "platform/win32/FormKeys.hpp"
#include "platform/win32/TNative.hpp"
#include "platform/win32/Win32Text.hpp"
#include "platform/win32/WindowClass.hpp"
#include "platform/win32/WorkArea.hpp"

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

TSize FrameSize(const TNative& native) {
    RECT frame{0, 0, Scaled(native.clientSize.cx, native.dpi),
               Scaled(native.clientSize.cy, native.dpi)};
    AdjustWindowRectExForDpi(&frame, kStyle, FALSE, 0, static_cast<UINT>(native.dpi));
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void Centre(const TNative& native) {
    const TSize frame = FrameSize(native);
    const TPoint place = CentredIn(WorkAreaNear(native.window), frame);
    SetWindowPos(native.window, nullptr, place.x, place.y, frame.width, frame.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND FirstFocus(const TForm& form) {
    const TControl* first = TFormBackend::FirstFocus(form);
    return first != nullptr ? WindowOf(*first) : nullptr;
}

// After every message: the form's rules hear of each change of the focus.
void NoteFocus(TForm& form, TNative& native) {
    HWND focus = GetFocus();
    if (focus == native.knownFocus) return;
    native.knownFocus = focus;
    TFormBackend::FocusChanged(form);
}

// On a monitor of another density everything is laid out again at it, and the window takes
// the place Windows suggests, which keeps the client area's size at 96 dpi scaled.
void FollowDpi(const TForm& form, TNative& native, WPARAM wParam, LPARAM lParam) {
    native.dpi = LOWORD(wParam);
    LayOutAgain(form);
    ShowApplicationIcon(native);
    const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
    SetWindowPos(native.window, nullptr, suggested.left, suggested.top,
                 suggested.right - suggested.left, suggested.bottom - suggested.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(native.window, nullptr, TRUE);
}

const TControl* ControlWithId(const TControl& control, int id) {
    for (const std::unique_ptr<TControl>& child : control.Controls()) {
        if (GetDlgCtrlID(WindowOf(*child)) == id) return child.get();
        if (const TControl* inside = ControlWithId(*child, id)) return inside;
    }
    return nullptr;
}

// Test tools in another process read a control's name from its form, one UTF-16 unit per
// message: wParam the control's ID, lParam the unit's index; 0 answers past the end.
LRESULT ControlNameUnit(const TForm& form, WPARAM id, LPARAM index) {
    const TControl* control = ControlWithId(form, static_cast<int>(id));
    if (control == nullptr || index < 0) return 0;
    const std::wstring name = Widen(control->Name());
    const auto at = static_cast<std::size_t>(index);
    return at < name.size() ? name[at] : 0;
}

UINT ControlNameMessage() {
    static const UINT message = RegisterWindowMessageW(L"Tueftelmond.ControlName");
    return message;
}

// The control that had the focus gets it back whenever the form is activated again: after a
// modal box, or after the user switched to another program.
std::optional<LRESULT> FormMessage(TForm& form, TNative& native, UINT message, WPARAM wParam,
                                   LPARAM lParam) {
    if (message == ControlNameMessage() && message != 0)
        return ControlNameUnit(form, wParam, lParam);
    switch (message) {
        case WM_CLOSE:
            form.Close();
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (focus != nullptr && IsChild(native.window, focus)) native.lastFocus = focus;
            } else {
                HWND focus = IsWindow(native.lastFocus) ? native.lastFocus : FirstFocus(form);
                if (focus != nullptr && HIWORD(wParam) == 0) SetFocus(focus);
            }
            return 0;
        case WM_DPICHANGED:
            FollowDpi(form, native, wParam, lParam);
            return 0;
        case WM_SYSCOLORCHANGE:
            // The glyphs are drawn in colours chosen for the theme's face.
            LayOutAgain(form);
            return std::nullopt;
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
    native.dialogKeys = [this](const MSG& message) { return HandleFormKey(*this, message); };
    native.noteFocus = [this, &native] { NoteFocus(*this, native); };
}

// The window outlives the form's own members by a little: it goes in ~TControl.
TForm::~TForm() {
    TNative& native = Native();
    native.onMessage = nullptr;
    native.dialogKeys = nullptr;
    native.noteFocus = nullptr;
}

void TForm::SetCaption(std::string_view caption) {
    caption_ = caption;
    SetWindowTextW(Native().window, Widen(caption).c_str());
}

void TForm::SetClientSize(int width, int height) {
    TNative& native = Native();
    native.clientSize = {width, height};
    const TSize frame = FrameSize(native);
    SetWindowPos(native.window, nullptr, 0, 0, frame.width, frame.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::SetColor(TColor color) {
    Native().background = BrushOf(color);
    InvalidateRect(Native().window, nullptr, TRUE);
}

// Windows keeps no focus chain of its own: the form's rules walk TabOrder().
void TForm::ApplyTabOrder() {}

void TForm::Show() {
    TNative& native = Native();
    if (!native.shown) {
        native.shown = true;
        Centre(native);
        native.lastFocus = FirstFocus(*this);
    }
    ShowApplicationIcon(native);
    ShowWindow(native.window, SW_SHOW);
    SetForegroundWindow(native.window);
}

void TForm::Close() {
    ShowWindow(Native().window, SW_HIDE);
    TFormBackend::Closed(*this);
}

bool TForm::Visible() const { return IsWindowVisible(Native().window) != FALSE; }

}  // namespace tueftelmond
