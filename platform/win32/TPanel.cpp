#include "platform/TPanel.hpp"

#include "platform/win32/Accessibility.hpp"
#include "platform/win32/Dpi.hpp"
#include "platform/win32/KeyboardCues.hpp"
#include "platform/win32/TNative.hpp"
#include "platform/win32/Win32Text.hpp"
#include "platform/win32/WindowClass.hpp"

namespace tueftelmond {
namespace {

void PaintPanel(const TNative& native) {
    PAINTSTRUCT paint{};
    HDC context = BeginPaint(native.window, &paint);
    RECT area{};
    GetClientRect(native.window, &area);
    FillRect(context, &area, native.background.get());
    DrawEdge(context, &area, BDR_RAISEDINNER, BF_RECT);
    wchar_t caption[256] = {};
    GetWindowTextW(native.window, caption, 256);
    HGDIOBJ previous = SelectObject(context, native.font.get());
    SetTextColor(context, ColorRefOf(native.textColor));
    SetBkMode(context, TRANSPARENT);
    DrawTextW(context, caption, -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (ShowsFocus(native.window)) {
        const int inset = Scaled(3, DpiOf(native.window));
        InflateRect(&area, -inset, -inset);
        DrawFocusRect(context, &area);
    }
    SelectObject(context, previous);
    EndPaint(native.window, &paint);
}

}  // namespace

TPanel::TPanel(TControl& parent)
    : TControl(&parent, TNative::Child(parent, WindowClass::kPanel, 0)) {
    TNative& native = Native();
    SetAccessibleRole(native.window, AccessibleRole::StaticText);
    native.onMessage = [&native](UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_PAINT) {
            PaintPanel(native);
            return 0;
        }
        RedrawFocusFrame(native.window, message, wParam);
        return std::nullopt;
    };
}

void TPanel::SetCaption(std::string_view caption) {
    caption_ = caption;
    SetWindowTextW(Native().window, Widen(caption).c_str());
    InvalidateRect(Native().window, nullptr, TRUE);
}

void TPanel::SetColor(TColor color) {
    Native().background = BrushOf(color);
    InvalidateRect(Native().window, nullptr, TRUE);
}

}  // namespace tueftelmond
