/*
 * Draws a glyph with GDI and makes an icon of it. GlyphIcon runs the same drawing twice, once in
 * colour for the image and once in black for the mask, so the two cover the same pixels. Draw
 * scales the design from its grid to the wanted side, and LayersOf decides how many passes there
 * are and in which colours.
 */
#include "platform/win32/Glyph.hpp"

#include <cmath>
#include <vector>

#include "platform/ThemeColours.hpp"

namespace tueftelmond {
namespace {

// The offset is added after rounding, so it stays a whole number of pixels at any icon size.
POINT PointOf(const TGlyphPoint& point, double scale, int offset) {
    return {static_cast<LONG>(std::lround(point.x * scale)) + offset,
            static_cast<LONG>(std::lround(point.y * scale)) + offset};
}

// Round caps and joins, as the glyph is designed.
void Draw(const Glyph& glyph, HDC context, int size, COLORREF colour, int offset) {
    const double scale = static_cast<double>(size) / Glyph::kGrid;
    const LOGBRUSH brush{BS_SOLID, colour, 0};
    for (const TGlyphStroke& stroke : glyph.strokes) {
        // A geometric pen is needed here: it takes its width in logical units and its colour from
        // the brush, and allows the caps and joins to be chosen.
        HPEN pen =
            ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
                         static_cast<DWORD>(std::lround(stroke.width * scale)), &brush, 0, nullptr);
        HGDIOBJ previous = SelectObject(context, pen);
        std::vector<POINT> points;
        for (const TGlyphPoint& point : stroke.points)
            points.push_back(PointOf(point, scale, offset));
        Polyline(context, points.data(), static_cast<int>(points.size()));
        // GDI does not delete an object that is still selected, so the previous pen goes back in
        // first.
        SelectObject(context, previous);
        DeleteObject(pen);
    }
    HBRUSH fill = CreateSolidBrush(colour);
    HGDIOBJ previousBrush = SelectObject(context, fill);
    // Without a pen the dots are pure fill; an outline would make them larger than their radius.
    HGDIOBJ previousPen = SelectObject(context, GetStockObject(NULL_PEN));
    for (const TGlyphDot& dot : glyph.dots) {
        const POINT centre = PointOf(dot.centre, scale, offset);
        const auto radius = static_cast<LONG>(std::lround(dot.radius * scale));
        // Ellipse leaves out the right and bottom edges of its box, hence the extra 1: centre 10
        // and radius 3 give a box from 7 to 14.
        Ellipse(context, centre.x - radius, centre.y - radius, centre.x + radius + 1,
                centre.y + radius + 1);
    }
    SelectObject(context, previousPen);
    SelectObject(context, previousBrush);
    DeleteObject(fill);
}

// Disabled, the greyed glyph over its emboss one pixel down and right.
struct Layer {
    COLORREF colour;
    // Pixels to the right and down, not units of the glyph's grid.
    int offset;
};

std::vector<Layer> LayersOf(TColor::Rgb colour, bool disabled) {
    if (!disabled) return {{ColorRefOf(colour), 0}};
    // Drawn in this order, so the greyed glyph covers the highlight and leaves only its lower
    // right edge to be seen.
    return {{ColorRefOf(kDisabledGlyphHighlight), 1}, {ColorRefOf(kDisabledGlyph), 0}};
}

}  // namespace

// The colour image holds the design on black; the mask is white where the button shows
// through and black under the design, as CreateIconIndirect expects.
IconHandle GlyphIcon(const Glyph& glyph, TColor::Rgb colour, int size, bool disabled) {
    HDC screen = GetDC(nullptr);
    HDC context = CreateCompatibleDC(screen);
    // Made to match the screen, not the memory context: a new memory context holds a monochrome
    // bitmap, and one compatible with it would have no colour.
    HBITMAP image = CreateCompatibleBitmap(screen, size, size);
    HBITMAP mask = CreateBitmap(size, size, 1, 1, nullptr);
    const RECT area{0, 0, size, size};

    HGDIOBJ previous = SelectObject(context, image);
    // Where the mask is white, Windows combines the image with what lies below by XOR; only black
    // leaves the background unchanged.
    FillRect(context, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    const std::vector<Layer> layers = LayersOf(colour, disabled);
    for (const Layer& layer : layers) Draw(glyph, context, size, layer.colour, layer.offset);
    SelectObject(context, mask);
    FillRect(context, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // Every layer is black in the mask, the highlight included, or the emboss would mix with the
    // button's face.
    for (const Layer& layer : layers) Draw(glyph, context, size, RGB(0, 0, 0), layer.offset);
    // Both bitmaps have to be out of the context before CreateIconIndirect reads them.
    SelectObject(context, previous);

    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmColor = image;
    info.hbmMask = mask;
    IconHandle icon(CreateIconIndirect(&info));
    // The icon has copies of both bitmaps, so these are no longer needed, whether or not it could
    // be created.
    DeleteObject(image);
    DeleteObject(mask);
    DeleteDC(context);
    ReleaseDC(nullptr, screen);
    return icon;
}

}  // namespace tueftelmond
