#include "platform/win32/Win32Panel.hpp"

#include "platform/NativeFactory.hpp"
#include "platform/win32/Dpi.hpp"
#include "platform/win32/KeyboardCues.hpp"
#include "platform/win32/WindowClass.hpp"

namespace tueftelmond {

Win32Panel::Win32Panel(const NativeControl& parent) : Win32Part(parent, WindowClass::kPanel, 0) {
    onMessage = [this](UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_PAINT) {
            Paint();
            return 0;
        }
        RedrawFocusFrame(Window(), message, wParam);
        return std::nullopt;
    };
}

void Win32Panel::Paint() const {
    PAINTSTRUCT paint{};
    HDC context = BeginPaint(Window(), &paint);
    RECT area{};
    GetClientRect(Window(), &area);
    FillRect(context, &area, Background());
    DrawEdge(context, &area, BDR_RAISEDINNER, BF_RECT);
    wchar_t caption[256] = {};
    GetWindowTextW(Window(), caption, 256);
    HGDIOBJ previous = SelectObject(context, Font());
    SetTextColor(context, TextColour());
    SetBkMode(context, TRANSPARENT);
    DrawTextW(context, caption, -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (ShowsFocus(Window())) {
        const int inset = Scaled(kFocusInset, Dpi());
        InflateRect(&area, -inset, -inset);
        DrawFocusRect(context, &area);
    }
    SelectObject(context, previous);
    EndPaint(Window(), &paint);
}

std::unique_ptr<NativePanel> MakeNativePanel(NativeControl& parent) {
    return std::make_unique<Win32Panel>(parent);
}

}  // namespace tueftelmond
