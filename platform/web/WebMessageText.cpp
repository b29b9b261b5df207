#include "platform/web/WebMessageText.hpp"

#include <algorithm>
#include <cmath>

#include "platform/web/DomEvents.hpp"

namespace tueftelmond {
namespace {

using emscripten::val;

// A notch of the wheel, as browsers report it in pixels and in lines.
constexpr double kPixelsPerNotch = 100.0;
constexpr double kLinesPerNotch = 3.0;

}  // namespace

// Focusable by the layer's Tab ring; any text takes the focus on a click that selects some
// of it, which leaves the keyboard in the box.
WebMessageText::WebMessageText(const NativeControl& parent) : WebPart(parent, "div") {
    element_.set("className", "message");
    element_.set("tabIndex", -1);
    Listen(element_, "wheel", [this](const val& event) {
        event.call<void>("preventDefault");
        const int mode = event["deltaMode"].as<int>();
        const double delta = event["deltaY"].as<double>();
        turned_ -= mode == 0 ? delta / kPixelsPerNotch : mode == 1 ? delta / kLinesPerNotch : delta;
        const int notches = static_cast<int>(std::trunc(turned_));
        turned_ -= notches;
        if (notches != 0 && onWheel_) onWheel_(notches);
    });
}

// The lines as the layer broke the message; a line feed of the message's own stays one.
void WebMessageText::SetText(std::string_view text) {
    element_.call<void>("replaceChildren");
    std::string segment;
    std::size_t at = 0;
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        segment += text.substr(start, end - start);
        at += end - start;
        if (end == text.size()) break;
        start = end + 1;
        if (at >= message_.size() || message_[at] == '\n') {
            segment += '\n';
            ++at;
            continue;
        }
        element_.call<void>("append", JsText(segment));
        segment.clear();
        if (message_[at] == ' ') {
            val dropped = CreateElement("span", "dropped");
            dropped.set("textContent", " ");
            element_.call<void>("append", dropped);
            ++at;
        }
        element_.call<void>("append", CreateElement("br"));
    }
    element_.call<void>("append", JsText(segment));
}

// The message is the element's own text, which screen readers read as it is shown.
void WebMessageText::SetAccessible(TAccessibleRole role, std::string_view name,
                                   std::string_view description) {
    message_ = name;
    WebPart::SetAccessible(role, name, description);
}

int WebMessageText::LineHeight() const {
    return CssPixels(val::global("getComputedStyle")(element_)["lineHeight"]);
}

// Measured on a probe that always scrolls, since the message may not yet be shown.
int WebMessageText::ScrollBarWidth() const {
    val probe = CreateElement("div", "scroller");
    Document()["body"].call<void>("append", probe);
    const int width = probe["offsetWidth"].as<int>() - probe["clientWidth"].as<int>();
    probe.call<void>("remove");
    return width;
}

// A text that scrolls is a tab stop of the page's own too.
void WebMessageText::SetScrolls(bool scrolls) {
    SetStyle(element_, "overflowY", scrolls ? "scroll" : "hidden");
    element_.set("tabIndex", scrolls ? 0 : -1);
}

int WebMessageText::ScrollTop() const {
    return static_cast<int>(std::lround(element_["scrollTop"].as<double>()));
}

void WebMessageText::ScrollTo(int top) { element_.set("scrollTop", top); }

std::string WebMessageText::SelectedText() const {
    const val selection = val::global("getSelection")();
    const bool inMessage = !selection["isCollapsed"].as<bool>() &&
                           element_.call<bool>("contains", selection["anchorNode"]);
    return inMessage ? selection.call<std::string>("toString") : std::string();
}

void WebMessageText::SetOnWheel(std::function<void(int notches)> handler) {
    onWheel_ = std::move(handler);
}

}  // namespace tueftelmond
