#pragma once

#include <emscripten/val.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/Glyph.hpp"
#include "platform/TColor.hpp"

namespace tueftelmond {

// The glyph's strokes and dots as inline SVG, 18 by 18, hidden from screen readers. The
// emboss, where given, lies beneath the glyph one pixel down and right, as a disabled button
// draws it.
emscripten::val GlyphSvg(const Glyph& glyph, TColor::Rgb colour);
emscripten::val EmbossedGlyphSvg(const Glyph& glyph, TColor::Rgb colour, TColor::Rgb emboss);

// An empty SVG of the size, on a grid of that many units, hidden from screen readers.
emscripten::val Svg(int size);
// Adds a shape of the tag with the attributes.
void AddShape(emscripten::val& svg, const char* tag,
              std::initializer_list<std::pair<const char*, std::string>> attributes);

}  // namespace tueftelmond
