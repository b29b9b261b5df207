#pragma once

#include <cmath>
#include <string>

#include "platform/NativeMessageText.hpp"
#include "platform/web/WebPart.hpp"

namespace tueftelmond {

// A box's message: a block of preformatted lines, as the layer broke them, which scrolls
// vertically. Where the layer broke a line of the message, the page shows a line break
// element, and keeps the space it dropped there unseen: the text of the element is the
// message itself, as a screen reader, a search of the page and a test read it.
class WebMessageText : public WebPart<NativeMessageText> {
public:
    // Focusable by the layer's Tab ring; any text takes the focus on a click that selects some
    // of it, which leaves the keyboard in the box.
    explicit WebMessageText(const NativeControl& parent) : WebPart(parent, "div", "message") {
        element_.Set("tabIndex", -1);
    }

    // The message is the element's own text, which screen readers read as it is shown.
    void SetAccessible(TAccessibleRole role, std::string_view name,
                       std::string_view description) override {
        message_ = name;
        WebPart::SetAccessible(role, name, description);
    }
    void SetText(std::string_view text) override;
    std::string SelectedText() const override { return element_.SelectedText(); }

    int LineHeight() const override { return element_.ComputedPixels("lineHeight"); }
    int ScrollBarWidth() const override;
    // A text that scrolls is a tab stop of the page's own too.
    void SetScrolls(bool scrolls) override {
        element_.SetStyle("overflowY", scrolls ? "scroll" : "hidden");
        element_.Set("tabIndex", scrolls ? 0 : -1);
    }
    int ScrollTop() const override {
        return static_cast<int>(std::lround(element_.Number("scrollTop")));
    }
    void ScrollTo(int top) override { element_.Set("scrollTop", top); }
    void SetOnWheel(std::function<void(int notches)> handler) override;

private:
    std::string message_;
    // What the wheel turned beyond whole notches.
    double turned_ = 0.0;
};

}  // namespace tueftelmond
