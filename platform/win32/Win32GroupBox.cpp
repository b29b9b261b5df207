#include "platform/NativeFactory.hpp"
#include "platform/win32/Dpi.hpp"
#include "platform/win32/KeyboardCues.hpp"
#include "platform/win32/Win32Part.hpp"
#include "platform/win32/WindowClass.hpp"

namespace tueftelmond {
namespace {

// A window of the layer's own class, drawn as an etched frame with its caption on the top
// edge, framed while it has the focus and focus frames are shown.
class Win32GroupBox : public Win32Part<NativeGroupBox> {
public:
    explicit Win32GroupBox(const NativeControl& parent)
        : Win32Part(parent, WindowClass::kGroupBox, WS_TABSTOP | WS_CLIPCHILDREN) {
        DrawnBy([this](HDC context, RECT area) { Draw(context, area); });
    }

    // Nothing to hand it to: MSAA has no announcement. The live regions Windows 8 brought
    // belong to UI Automation, which this backend does not speak. A screen-reader user hears
    // the outputs as the focus reaches them, each with its value.
    void Announce(std::string_view) override {}

private:
    // An etched frame from the middle of the caption down.
    void Draw(HDC context, RECT area) const {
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
};

}  // namespace

std::unique_ptr<NativeGroupBox> MakeNativeGroupBox(NativeControl& parent) {
    return std::make_unique<Win32GroupBox>(parent);
}

}  // namespace tueftelmond
