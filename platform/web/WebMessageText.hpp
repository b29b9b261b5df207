#pragma once

#include <functional>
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
    explicit WebMessageText(const NativeControl& parent);

    void SetText(std::string_view text) override;
    void SetAccessible(TAccessibleRole role, std::string_view name,
                       std::string_view description) override;
    int LineHeight() const override;
    int ScrollBarWidth() const override;
    void SetScrolls(bool scrolls) override;
    int ScrollTop() const override;
    void ScrollTo(int top) override;
    std::string SelectedText() const override;
    void SetOnWheel(std::function<void(int notches)> handler) override;

private:
    std::string message_;
    std::function<void(int)> onWheel_;
    // What the wheel turned beyond whole notches.
    double turned_ = 0.0;
};

}  // namespace tueftelmond
