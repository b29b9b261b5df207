#include "platform/win32/Win32GroupBox.hpp"

#include "platform/NativeFactory.hpp"
#include "platform/win32/Dpi.hpp"
#include "platform/win32/KeyboardCues.hpp"
#include "platform/win32/WindowClass.hpp"

namespace tueftelmond {

Win32GroupBox::Win32GroupBox(const NativeControl& parent)
    : Win32Part(parent, WindowClass::kGroupBox, WS_TABSTOP | WS_CLIPCHILDREN) {
    DrawnBy([this](HDC context, RECT area) { Draw(context, area); });
}

// Nothing to hand it to: MSAA has no announcement. The live regions Windows 8 brought belong
// to UI Automation, which this backend does not speak. A screen-reader user hears the outputs
// as the focus reaches them, each with its value.
void Win32GroupBox::Announce(std::string_view) {}

// An etched frame from the middle of the caption down.
void Win32GroupBox::Draw(HDC context, RECT area) const {
    const std::wstring caption = WindowText();
    const auto length = static_cast<int>(caption.size());
    SIZE text{};
    GetTextExtentPoint32W(context, caption.c_str(), length, &text);
    RECT frame = area;
    frame.top = text.cy / 2;
    DrawEdge(context, &frame, EDGE_ETCHED, BF_RECT);
    const int inset = Scaled(kCaptionInset, Dpi());
    const int padding = Scaled(kCaptionPadding, Dpi());
    RECT captionArea{inset, 0, inset + text.cx + 2 * padding, text.cy};
    FillRect(context, &captionArea, Background());
    TextOutW(context, inset + padding, 0, caption.c_str(), length);
    if (ShowsFocus(Window())) DrawFocusRect(context, &captionArea);
}

std::unique_ptr<NativeGroupBox> MakeNativeGroupBox(NativeControl& parent) {
    return std::make_unique<Win32GroupBox>(parent);
}

}  // namespace tueftelmond
