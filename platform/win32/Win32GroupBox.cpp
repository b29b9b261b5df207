#include "platform/win32/Win32GroupBox.hpp"

#include "platform/NativeFactory.hpp"
#include "platform/win32/Dpi.hpp"
#include "platform/win32/KeyboardCues.hpp"
#include "platform/win32/WindowClass.hpp"

namespace tueftelmond {

Win32GroupBox::Win32GroupBox(const NativeControl& parent)
    : Win32Part(parent, WindowClass::kGroupBox, WS_TABSTOP | WS_CLIPCHILDREN) {
    onMessage = [this](UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_PAINT) {
            Paint();
            return 0;
        }
        RedrawFocusFrame(Window(), message, wParam);
        return std::nullopt;
    };
}

// Nothing to hand it to: MSAA has no announcement. The live regions Windows 8 brought belong
// to UI Automation, which this backend does not speak. A screen-reader user hears the outputs
// as the focus reaches them, each with its value.
void Win32GroupBox::Announce(std::string_view) {}

// An etched frame from the middle of the caption down.
void Win32GroupBox::Paint() const {
    PAINTSTRUCT paint{};
    HDC context = BeginPaint(Window(), &paint);
    RECT area{};
    GetClientRect(Window(), &area);
    FillRect(context, &area, Background());
    wchar_t caption[256] = {};
    const int length = GetWindowTextW(Window(), caption, 256);
    HGDIOBJ previous = SelectObject(context, Font());
    SIZE text{};
    GetTextExtentPoint32W(context, caption, length, &text);
    RECT frame = area;
    frame.top = text.cy / 2;
    DrawEdge(context, &frame, EDGE_ETCHED, BF_RECT);
    const int inset = Scaled(kCaptionInset, Dpi());
    const int padding = Scaled(kCaptionPadding, Dpi());
    RECT captionArea{inset, 0, inset + text.cx + 2 * padding, text.cy};
    FillRect(context, &captionArea, Background());
    SetTextColor(context, TextColour());
    SetBkMode(context, TRANSPARENT);
    TextOutW(context, inset + padding, 0, caption, length);
    if (ShowsFocus(Window())) DrawFocusRect(context, &captionArea);
    SelectObject(context, previous);
    EndPaint(Window(), &paint);
}

std::unique_ptr<NativeGroupBox> MakeNativeGroupBox(NativeControl& parent) {
    return std::make_unique<Win32GroupBox>(parent);
}

}  // namespace tueftelmond
