#pragma once

#include <emscripten/val.h>

#include "platform/TControl.hpp"
#include "platform/TGeometry.hpp"

namespace tueftelmond {

// A part's element in the page, and the element its children's elements go into: the same
// one, but for a window, whose parts go into its client area. The element leaves the page
// with its part.
class WebNode {
public:
    WebNode(emscripten::val element, emscripten::val content);
    WebNode(const WebNode&) = delete;
    WebNode& operator=(const WebNode&) = delete;
    virtual ~WebNode();

    const emscripten::val& Element() const { return element_; }
    const emscripten::val& Content() const { return content_; }
    // The place the layer gave the part last.
    const TRect& Bounds() const { return bounds_; }

protected:
    emscripten::val element_;
    emscripten::val content_;
    TRect bounds_;
};

// The element of a part made inside the parent, of the tag, in the parent's content.
emscripten::val ChildElement(const NativeControl& parent, const char* tag);

// The element behind a control.
emscripten::val ElementOf(const TControl& control);

}  // namespace tueftelmond
