#pragma once

#include <emscripten/val.h>

#include <memory>
#include <optional>

#include "platform/TColor.hpp"
#include "platform/TControl.hpp"
#include "platform/TFont.hpp"
#include "platform/TGeometry.hpp"

namespace tueftelmond {

// A control's element in the page, and the element its children's elements go into (the
// same one, but for a form, whose children go into its client area).
struct TNative {
    emscripten::val element = emscripten::val::undefined();
    emscripten::val content = emscripten::val::undefined();
    // The colours as the program set them, drawn again when the page's colour scheme changes.
    std::optional<TColor> textColour;
    std::optional<TColor> background;
    // The place the program gave the control; for a form, its client size.
    TRect bounds;

    // A new element of the tag inside the parent's content.
    static std::unique_ptr<TNative> Child(TControl& parent, const char* tag);
};

TNative& NativeOf(const TControl& control);

// The element behind a control.
emscripten::val ElementOf(const TControl& control);

// The control's text and background colours, resolved on the theme as it is now.
void DrawColours(const TNative& native);

}  // namespace tueftelmond
