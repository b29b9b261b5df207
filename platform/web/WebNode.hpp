#pragma once

#include <emscripten/val.h>

#include "platform/TControl.hpp"

namespace tueftelmond {

// A part's element in the page, and the element its children's elements go into: the same
// one, but for a window, whose parts go into its client area. The element leaves the page
// with its part.
class WebNode {
public:
    WebNode(emscripten::val element, emscripten::val content)
        : element_(std::move(element)), content_(std::move(content)) {}
    WebNode(const WebNode&) = delete;
    WebNode& operator=(const WebNode&) = delete;
    virtual ~WebNode() { element_.call<void>("remove"); }

    const emscripten::val& Element() const { return element_; }
    const emscripten::val& Content() const { return content_; }

protected:
    emscripten::val element_;
    emscripten::val content_;
    // The place the layer gave the part last.
    TRect bounds_;
};

inline emscripten::val ElementOf(const TControl& control) {
    return dynamic_cast<const WebNode&>(NativeOf(control)).Element();
}

}  // namespace tueftelmond
