/*
 * Builds the button glyphs and message box icons as inline SVG elements. Svg makes the root with
 * its size and grid, Add appends one shape to it, and the two public functions choose the shapes
 * by kind or type. Shapes are painted in the order they are added, so a disc has to come before
 * the strokes on it.
 */
#include "platform/web/Glyph.hpp"

#include <string>

#include "platform/web/WebElement.hpp"

namespace tueftelmond {
namespace {

using emscripten::val;

val Svg(int size, const char* viewBox) {
    val svg = CreateSvgElement("svg");
    svg.call<void>("setAttribute", val("width"), val(size));
    svg.call<void>("setAttribute", val("height"), val(size));
    svg.call<void>("setAttribute", val("viewBox"), val(viewBox));
    // The picture is decoration: screen readers skip it, and it takes no keyboard focus.
    svg.call<void>("setAttribute", val("aria-hidden"), val("true"));
    svg.call<void>("setAttribute", val("focusable"), val("false"));
    return svg;
}

void Add(val& svg, const char* tag,
         std::initializer_list<std::pair<const char*, std::string>> attributes) {
    val shape = CreateSvgElement(tag);
    for (const auto& [name, value] : attributes) {
        shape.call<void>("setAttribute", val(name), val(value));
    }
    svg.call<void>("appendChild", shape);
}

// The same strokes as the desktop's glyphs, on their 18 by 18 grid.
void AddCheckMark(val& svg, const std::string& colour) {
    Add(svg, "path",
        {{"d", "M3 9.5 L7 13.5 L15 4"},
         {"fill", "none"},
         {"stroke", colour},
         {"stroke-width", "2.8"},
         {"stroke-linecap", "round"},
         {"stroke-linejoin", "round"}});
}

void AddQuestionMark(val& svg, const std::string& colour) {
    // An arc of radius 3.5 runs clockwise from the left over the top, then a curve leads down to
    // 9, 11.5. Its round cap ends at 12.7, which leaves a gap of 0.8 above the dot, whose top is
    // at 13.5.
    Add(svg, "path",
        {{"d", "M5.5 5.5 A3.5 3.5 0 1 1 10.75 8.53 Q9 9.5 9 11.5"},
         {"fill", "none"},
         {"stroke", colour},
         {"stroke-width", "2.4"},
         {"stroke-linecap", "round"},
         {"stroke-linejoin", "round"}});
    Add(svg, "circle", {{"cx", "9"}, {"cy", "15"}, {"r", "1.5"}, {"fill", colour}});
}

}  // namespace

// A kind without a glyph still gets the svg element, 18 by 18 and with no shapes in it.
val GlyphElement(TBitBtnKind kind, TColor::Rgb colour) {
    val svg = Svg(18, "0 0 18 18");
    const std::string css = CssColour(colour);
    if (kind == TBitBtnKind::bkOK) AddCheckMark(svg, css);
    if (kind == TBitBtnKind::bkHelp) AddQuestionMark(svg, css);
    return svg;
}

// White strokes on a red disc and on a blue disc, readable in every colour scheme since they
// carry their own background.
val MessageIconElement(TMsgDlgType type) {
    val svg = Svg(32, "0 0 32 32");
    if (type == TMsgDlgType::mtError) {
        Add(svg, "circle", {{"cx", "16"}, {"cy", "16"}, {"r", "15"}, {"fill", "rgb(204, 0, 0)"}});
        Add(svg, "path",
            {{"d", "M10 10 L22 22 M22 10 L10 22"},
             {"stroke", "white"},
             {"stroke-width", "3.5"},
             {"stroke-linecap", "round"}});
    } else {
        // Every type other than mtError gets this icon. The dot reaches down to 11.2 and the stem,
        // with its round cap, up to 12, so the two stay apart.
        Add(svg, "circle", {{"cx", "16"}, {"cy", "16"}, {"r", "15"}, {"fill", "rgb(0, 84, 166)"}});
        Add(svg, "circle", {{"cx", "16"}, {"cy", "9"}, {"r", "2.2"}, {"fill", "white"}});
        Add(svg, "path",
            {{"d", "M16 14 L16 24"},
             {"stroke", "white"},
             {"stroke-width", "4"},
             {"stroke-linecap", "round"}});
    }
    return svg;
}

}  // namespace tueftelmond
