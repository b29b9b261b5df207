#pragma once

#include <emscripten/val.h>

#include <memory>

#include "platform/TControl.hpp"

namespace tueftelmond {

// A control's element in the page, and the element its children's elements go into (the
// same one, but for a form, whose children go into its client area).
struct TNative {
    emscripten::val element = emscripten::val::undefined();
    emscripten::val content = emscripten::val::undefined();

    // A new element of the tag inside the parent's content.
    static std::unique_ptr<TNative> Child(TControl& parent, const char* tag);
};

// The element behind a control.
emscripten::val ElementOf(const TControl& control);

}  // namespace tueftelmond
