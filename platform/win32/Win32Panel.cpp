#include "platform/NativeFactory.hpp"
#include "platform/win32/Dpi.hpp"
#include "platform/win32/KeyboardCues.hpp"
#include "platform/win32/Win32Part.hpp"
#include "platform/win32/WindowClass.hpp"

namespace tueftelmond {
namespace {

// A window of the layer's own class, drawn as a raised bevel with its caption centred; its
// focus frame follows the keyboard cues.
class Win32Panel : public Win32Part<NativePanel> {
public:
    explicit Win32Panel(const NativeControl& parent) : Win32Part(parent, WindowClass::kPanel, 0) {
        DrawnBy([this](HDC context, RECT area) { Draw(context, area); });
    }

private:
    void Draw(HDC context, RECT area) const {
        DrawEdge(context, &area, BDR_RAISEDINNER, BF_RECT);
        DrawTextW(context, WindowText().c_str(), -1, &area,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        if (!ShowsFocus(Window())) return;
        const int inset = Scaled(kFocusInset, Dpi());
        InflateRect(&area, -inset, -inset);
        DrawFocusRect(context, &area);
    }
};

}  // namespace

std::unique_ptr<NativePanel> MakeNativePanel(NativeControl& parent) {
    return std::make_unique<Win32Panel>(parent);
}

}  // namespace tueftelmond
