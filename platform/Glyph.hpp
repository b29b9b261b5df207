#pragma once

#include <vector>

#include "platform/TBitBtnKind.hpp"
#include "platform/TGeometry.hpp"

namespace tueftelmond {

// A point of a glyph's drawing, on its 18 by 18 grid.
struct TGlyphPoint {
    double x = 0.0;
    double y = 0.0;
};

// One line of a glyph, drawn with round caps and joins through its points.
struct TGlyphStroke {
    std::vector<TGlyphPoint> points;
    double width = 0.0;
};

// A filled round dot of a glyph.
struct TGlyphDot {
    TGlyphPoint centre;
    double radius = 0.0;
};

// The drawing of a button kind's glyph, scaled from its grid to the size it is drawn in. Every
// backend strokes these same lines.
struct Glyph {
    static constexpr int kGrid = 18;

    std::vector<TGlyphStroke> strokes;
    std::vector<TGlyphDot> dots;

    // The check mark of bkOK, the question mark of bkHelp; none for bkCustom.
    static const Glyph* Of(TBitBtnKind kind);
};

}  // namespace tueftelmond
