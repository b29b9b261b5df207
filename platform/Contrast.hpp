#pragma once

#include "platform/TColor.hpp"

namespace tueftelmond {

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white), as the Web
// Content Accessibility Guidelines measure it.
double ContrastRatio(TColor::Rgb first, TColor::Rgb second);

// What text and glyphs need to read well: WCAG AA for text, the lower bound for graphics.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kGraphicContrast = 3.0;

// The colour itself where it reads on the background; otherwise the nearest colour of the
// same hue and saturation, lighter on a dark background and darker on a light one, that does.
TColor::Rgb ReadableOn(TColor::Rgb colour, TColor::Rgb background, double minimumContrast);

}  // namespace tueftelmond
