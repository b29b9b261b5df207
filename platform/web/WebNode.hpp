#pragma once

#include <optional>

#include "platform/TControl.hpp"
#include "platform/web/PageElement.hpp"

namespace tueftelmond {

// A part's element in the page, the element its children's elements go into (the same one, but
// for a window, whose parts go into its client area), and its window's element, which hears
// the events of all of them. The element leaves the page with its part.
class WebNode {
public:
    // A window's own: its frame and its client area.
    WebNode(PageElement frame, PageElement client)
        : element_(std::move(frame)), content_(std::move(client)) {}
    // A part of the parent's window, in the parent's content.
    WebNode(const WebNode& parent, PageElement element)
        : element_(std::move(element)), window_(&parent.Window()) {
        parent.Content().Append(element_);
    }
    WebNode(const WebNode&) = delete;
    WebNode& operator=(const WebNode&) = delete;
    virtual ~WebNode() { element_.Call("remove"); }

    const PageElement& Element() const { return element_; }
    const PageElement& Content() const { return content_ ? *content_ : element_; }
    const PageElement& Window() const { return window_ != nullptr ? *window_ : element_; }

protected:
    PageElement element_;
    std::optional<PageElement> content_;
    const PageElement* window_ = nullptr;
    // The place the layer gave the part last.
    TRect bounds_;
};

inline const WebNode& WebNodeOf(const NativeControl& control) {
    return dynamic_cast<const WebNode&>(control);
}

}  // namespace tueftelmond
