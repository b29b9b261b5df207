#pragma once

#include "platform/Glyph.hpp"
#include "platform/TColor.hpp"
#include "platform/TMessageForm.hpp"
#include "platform/web/PageElement.hpp"

namespace tueftelmond {

// The glyph's strokes and dots as inline SVG, 18 by 18, hidden from screen readers. The
// emboss, where given, lies beneath the glyph one pixel down and right, as a disabled button
// draws it.
PageElement GlyphSvg(const Glyph& glyph, TColor::Rgb colour);
PageElement EmbossedGlyphSvg(const Glyph& glyph, TColor::Rgb colour, TColor::Rgb emboss);

// A box's 32 by 32 icon: the stop sign for errors, the "i" for information.
PageElement BoxIconSvg(TMsgDlgType type);

}  // namespace tueftelmond
