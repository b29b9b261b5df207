#pragma once

#include "platform/TBitBtnKind.hpp"
#include "platform/TColor.hpp"

namespace tueftelmond {

// A system colour as the desktop's theme has it now; each backend answers it.
TColor::Rgb SystemRgb(TSystemColor color);

inline TColor::Rgb ResolvedRgb(TColor color) {
    return color.IsSystem() ? SystemRgb(color.SystemColor()) : color.FixedRgb();
}

// A text colour as drawn on the face: a fixed colour chosen for a light face gives way, on a
// dark or high-contrast one, to a readable colour of the same hue.
TColor::Rgb TextColourOn(TColor::Rgb colour, TColor::Rgb face);

// The glyph of a button kind (a green check mark for bkOK, a teal question mark for bkHelp)
// as drawn on the face. It is aimed as high as text: styles shade a button's face away from
// the theme's colour, and the glyph must stand out on every part of it.
TColor::Rgb GlyphColourOn(TBitBtnKind kind, TColor::Rgb face);

// The greyed glyph of a disabled button, and the light emboss beneath it.
inline constexpr TColor::Rgb kDisabledGlyph{128, 128, 128};
inline constexpr TColor::Rgb kDisabledGlyphHighlight{255, 255, 255};

}  // namespace tueftelmond
