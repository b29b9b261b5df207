#include "platform/win32/Win32Panel.hpp"

#include "platform/NativeFactory.hpp"
#include "platform/win32/Dpi.hpp"
#include "platform/win32/KeyboardCues.hpp"
#include "platform/win32/WindowClass.hpp"

namespace tueftelmond {

Win32Panel::Win32Panel(const NativeControl& parent) : Win32Part(parent, WindowClass::kPanel, 0) {
    DrawnBy([this](HDC context, RECT area) { Draw(context, area); });
}

void Win32Panel::Draw(HDC context, RECT area) const {
    DrawEdge(context, &area, BDR_RAISEDINNER, BF_RECT);
    DrawTextW(context, WindowText().c_str(), -1, &area,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (ShowsFocus(Window())) {
        const int inset = Scaled(kFocusInset, Dpi());
        InflateRect(&area, -inset, -inset);
        DrawFocusRect(context, &area);
    }
}

std::unique_ptr<NativePanel> MakeNativePanel(NativeControl& parent) {
    return std::make_unique<Win32Panel>(parent);
}

}  // namespace tueftelmond
