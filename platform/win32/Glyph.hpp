#pragma once

#include <windows.h>

#include "platform/Glyph.hpp"
#include "platform/TColor.hpp"
#include "platform/win32/TNative.hpp"

namespace tueftelmond {

// A glyph's strokes and dots drawn in the colour as an icon of the given side; disabled, in
// the greyed colour over its light emboss one pixel down and right.
IconHandle GlyphIcon(const Glyph& glyph, TColor::Rgb colour, int size, bool disabled);

}  // namespace tueftelmond
