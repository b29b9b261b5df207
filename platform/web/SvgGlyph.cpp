/*
 * Turns a glyph's strokes and dots, or a message type, into inline SVG elements. Each public
 * function makes a root with Svg, lets AddShape put shapes into it, straight or through AddGlyph's
 * group, and returns the root for its caller to place. Whatever is appended later is painted over
 * what came before, so the order of calls decides what covers what.
 */
#include "platform/web/SvgGlyph.hpp"

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/web/WebElement.hpp"

namespace tueftelmond {
namespace {

// To a hundredth of a pixel, which is finer than any screen draws the glyphs, without the
// zeros at its end.
std::string Number(double value) {
    // Rounding to a whole number of hundredths comes first, so a tiny negative such as -0.004
    // becomes 0 and prints without a sign.
    const long hundredths = std::lround(value * 100.0);
    const long whole = std::labs(hundredths);
    // The sign is taken from the hundredths, since the whole part alone would lose it: -0.25 gives
    // -25, whose whole part is 0, and prints as "-0.25".
    std::string text = (hundredths < 0 ? "-" : "") + std::to_string(whole / 100);
    if (whole % 100 == 0) return text;
    // The digits are written one by one to keep a zero between the point and the hundredths: 2.05
    // leaves 5, which prints as ".0" and then "5", while 2.5 stops after ".5".
    text += '.' + std::to_string(whole % 100 / 10);
    if (whole % 10 != 0) text += std::to_string(whole % 10);
    return text;
}

PageElement Svg(int size) {
    PageElement svg = PageElement::Svg("svg");
    const std::string side = std::to_string(size);
    // The viewBox has the same side as the width and height, so one unit in a shape's coordinates
    // is one CSS pixel.
    for (const auto& [name, value] : {std::pair<const char*, std::string>{"width", side},
                                      {"height", side},
                                      {"viewBox", "0 0 " + side + " " + side},
                                      {"aria-hidden", "true"},
                                      {"focusable", "false"}}) {
        svg.SetAttribute(name, value);
    }
    return svg;
}

void AddShape(const PageElement& svg, const char* tag,
              std::initializer_list<std::pair<const char*, std::string>> attributes) {
    const PageElement shape = PageElement::Svg(tag);
    for (const auto& [name, value] : attributes) shape.SetAttribute(name, value);
    // The handle goes at the end of this call, but the element stays in its parent.
    svg.Append(shape);
}

std::string PathOf(const TGlyphStroke& stroke) {
    std::string path;
    for (const TGlyphPoint& point : stroke.points) {
        // The first point moves the pen and the others draw lines to it: (3, 4) and (10, 4.5) give
        // "M3 4 L10 4.5". A stroke without points gives an empty path.
        path += (path.empty() ? "M" : " L") + Number(point.x) + " " + Number(point.y);
    }
    return path;
}

void AddGlyph(const PageElement& svg, const Glyph& glyph, TColor::Rgb colour, double offset) {
    const std::string css = CssColour(colour);
    const PageElement group = PageElement::Svg("g");
    if (offset != 0.0) {
        group.SetAttribute("transform", "translate(" + Number(offset) + " " + Number(offset) + ")");
    }
    for (const TGlyphStroke& stroke : glyph.strokes) {
        AddShape(group, "path",
                 {{"d", PathOf(stroke)},
                  {"fill", "none"},
                  {"stroke", css},
                  {"stroke-width", Number(stroke.width)},
                  {"stroke-linecap", "round"},
                  {"stroke-linejoin", "round"}});
    }
    for (const TGlyphDot& dot : glyph.dots) {
        AddShape(group, "circle",
                 {{"cx", Number(dot.centre.x)},
                  {"cy", Number(dot.centre.y)},
                  {"r", Number(dot.radius)},
                  {"fill", css}});
    }
    svg.Append(group);
}

}  // namespace

PageElement GlyphSvg(const Glyph& glyph, TColor::Rgb colour) {
    PageElement svg = Svg(Glyph::kGrid);
    AddGlyph(svg, glyph, colour, 0.0);
    return svg;
}

PageElement EmbossedGlyphSvg(const Glyph& glyph, TColor::Rgb colour, TColor::Rgb emboss) {
    PageElement svg = Svg(Glyph::kGrid);
    // The emboss goes in first so that the glyph itself is painted over it.
    AddGlyph(svg, glyph, emboss, 1.0);
    AddGlyph(svg, glyph, colour, 0.0);
    return svg;
}

// White strokes on a red disc and on a blue disc, readable in every colour scheme since they
// carry their own background.
PageElement BoxIconSvg(TMsgDlgType type) {
    PageElement svg = Svg(32);
    const bool error = type == TMsgDlgType::mtError;
    AddShape(svg, "circle",
             {{"cx", "16"},
              {"cy", "16"},
              {"r", "15"},
              {"fill", error ? "rgb(204, 0, 0)" : "rgb(0, 84, 166)"}});
    // The dot ends at 9 + 2.2 = 11.2. The stem starts at 14, but its round cap reaches 2 further
    // up, to 12, which leaves a gap of 0.8 between them.
    if (!error)
        AddShape(svg, "circle", {{"cx", "16"}, {"cy", "9"}, {"r", "2.2"}, {"fill", "white"}});
    AddShape(svg, "path",
             {{"d", error ? "M10 10 L22 22 M22 10 L10 22" : "M16 14 L16 24"},
              {"stroke", "white"},
              {"stroke-width", error ? "3.5" : "4"},
              {"stroke-linecap", "round"}});
    return svg;
}

}  // namespace tueftelmond
