#include "platform/NativeFactory.hpp"

#include "platform/web/DomEvents.hpp"
#include "platform/web/SvgGlyph.hpp"
#include "platform/web/WebButton.hpp"
#include "platform/web/WebEdit.hpp"
#include "platform/web/WebGroupBox.hpp"
#include "platform/web/WebMessageText.hpp"
#include "platform/web/WebWindow.hpp"

namespace tueftelmond {

extern "C" void tueftelmond_copy();

std::unique_ptr<NativeWindow> MakeNativeWindow(TWindowKind kind, NativeWindowEvents& events) {
    return std::make_unique<WebWindow>(kind, events);
}

// An <h1>: a panel's caption is what a window's heading is made of, so the page has it as its
// heading. No tab stop, but the arrow keys may put the focus on it.
std::unique_ptr<NativePanel> MakeNativePanel(NativeControl& parent) {
    auto panel = std::make_unique<WebPart<NativePanel>>(parent, "h1", "panel");
    panel->Element().SetAttribute("tabindex", "-1");
    panel->Element().SetPixels("outlineOffset", -NativePanel::kFocusInset);
    return panel;
}

std::unique_ptr<NativeGroupBox> MakeNativeGroupBox(NativeControl& parent) {
    return std::make_unique<WebGroupBox>(parent);
}

// Named by its own text. The field it labels is named by the layer, so a click on it leaves the
// focus where it is, as on the desktop.
std::unique_ptr<NativeControl> MakeNativeLabel(NativeControl& parent) {
    return std::make_unique<WebPart<NativeControl>>(parent, "label");
}

std::unique_ptr<NativeEdit> MakeNativeEdit(NativeControl& parent) {
    return std::make_unique<WebEdit>(parent);
}

std::unique_ptr<NativeButton> MakeNativeButton(NativeControl& parent) {
    const auto* window = dynamic_cast<const WebWindow*>(&parent);
    return std::make_unique<WebButton>(parent,
                                       window != nullptr && window->Kind() == TWindowKind::Box);
}

std::unique_ptr<NativeMessageText> MakeNativeMessageText(NativeControl& parent) {
    return std::make_unique<WebMessageText>(parent);
}

std::unique_ptr<NativeControl> MakeNativeBoxIcon(NativeControl& parent, TMsgDlgType type) {
    auto icon = std::make_unique<WebPart<NativeControl>>(parent, "span", "icon");
    icon->Element().Append(BoxIconSvg(type));
    return icon;
}

// The browser hands the text to the clipboard in the copy event that the command raises. That
// event goes to the element holding the selection, or to the page's body, so it is taken where
// every copy event passes. The browser makes the line feeds its platform's line ends itself.
void CopyToClipboard(std::string_view text) {
    static std::string offered;
    [[maybe_unused]] static const bool listening = [] {
        ListenToPage("document", "copy", [](const DomEvent& event) {
            if (!offered.empty()) event.Offer(offered);
        });
        return true;
    }();
    offered = text;
    PageBatch::Send();
    tueftelmond_copy();
    offered.clear();
}

}  // namespace tueftelmond
