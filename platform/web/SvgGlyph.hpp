#pragma once

#include <emscripten/val.h>

#include "platform/Glyph.hpp"
#include "platform/TColor.hpp"
#include "platform/TMessageForm.hpp"

namespace tueftelmond {

// The glyph's strokes and dots as inline SVG, 18 by 18, hidden from screen readers. The
// emboss, where given, lies beneath the glyph one pixel down and right, as a disabled button
// draws it.
emscripten::val GlyphSvg(const Glyph& glyph, TColor::Rgb colour);
emscripten::val EmbossedGlyphSvg(const Glyph& glyph, TColor::Rgb colour, TColor::Rgb emboss);

// A box's 32 by 32 icon: the stop sign for errors, the "i" for information.
emscripten::val BoxIconSvg(TMsgDlgType type);

}  // namespace tueftelmond
