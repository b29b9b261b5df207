#include "platform/web/SvgGlyph.hpp"

#include <string>

#include "platform/web/WebElement.hpp"

namespace tueftelmond {
namespace {

using emscripten::val;

std::string Number(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string PathOf(const TGlyphStroke& stroke) {
    std::string path;
    for (const TGlyphPoint& point : stroke.points) {
        path += (path.empty() ? "M" : " L") + Number(point.x) + " " + Number(point.y);
    }
    return path;
}

void AddGlyph(val& svg, const Glyph& glyph, TColor::Rgb colour, double offset) {
    const std::string css = CssColour(colour);
    val group = CreateSvgElement("g");
    if (offset != 0.0) {
        group.call<void>("setAttribute", val("transform"),
                         val("translate(" + Number(offset) + " " + Number(offset) + ")"));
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
    svg.call<void>("appendChild", group);
}

}  // namespace

val Svg(int size) {
    val svg = CreateSvgElement("svg");
    const std::string side = std::to_string(size);
    svg.call<void>("setAttribute", val("width"), val(side));
    svg.call<void>("setAttribute", val("height"), val(side));
    svg.call<void>("setAttribute", val("viewBox"), val("0 0 " + side + " " + side));
    svg.call<void>("setAttribute", val("aria-hidden"), val("true"));
    svg.call<void>("setAttribute", val("focusable"), val("false"));
    return svg;
}

void AddShape(val& svg, const char* tag,
              std::initializer_list<std::pair<const char*, std::string>> attributes) {
    val shape = CreateSvgElement(tag);
    for (const auto& [name, value] : attributes) {
        shape.call<void>("setAttribute", val(name), val(value));
    }
    svg.call<void>("appendChild", shape);
}

val GlyphSvg(const Glyph& glyph, TColor::Rgb colour) {
    val svg = Svg(Glyph::kGrid);
    AddGlyph(svg, glyph, colour, 0.0);
    return svg;
}

val EmbossedGlyphSvg(const Glyph& glyph, TColor::Rgb colour, TColor::Rgb emboss) {
    val svg = Svg(Glyph::kGrid);
    AddGlyph(svg, glyph, emboss, 1.0);
    AddGlyph(svg, glyph, colour, 0.0);
    return svg;
}

}  // namespace tueftelmond
