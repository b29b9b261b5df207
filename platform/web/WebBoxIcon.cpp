/*
 * Draws a message box's icon as an SVG picture inside a span. The constructor builds the drawing
 * once, from the type alone, and nothing redraws it later. SetAccessible marks the span as an
 * image and passes the name and description on to WebPart.
 */
#include "platform/web/WebBoxIcon.hpp"

#include "platform/web/SvgGlyph.hpp"

namespace tueftelmond {
namespace {

using emscripten::val;

// White strokes on a red disc and on a blue disc, readable in every colour scheme since they
// carry their own background.
val IconSvg(TMsgDlgType type) {
    val svg = Svg(32);
    // Only mtError gets the cross; every other type falls through to the blue disc.
    if (type == TMsgDlgType::mtError) {
        AddShape(svg, "circle",
                 {{"cx", "16"}, {"cy", "16"}, {"r", "15"}, {"fill", "rgb(204, 0, 0)"}});
        AddShape(svg, "path",
                 {{"d", "M10 10 L22 22 M22 10 L10 22"},
                  {"stroke", "white"},
                  {"stroke-width", "3.5"},
                  {"stroke-linecap", "round"}});
    } else {
        AddShape(svg, "circle",
                 {{"cx", "16"}, {"cy", "16"}, {"r", "15"}, {"fill", "rgb(0, 84, 166)"}});
        // The dot ends at y 11.2 and the stem, whose round caps add 2 at either end, starts at 12,
        // so a gap of 0.8 keeps them apart.
        AddShape(svg, "circle", {{"cx", "16"}, {"cy", "9"}, {"r", "2.2"}, {"fill", "white"}});
        AddShape(svg, "path",
                 {{"d", "M16 14 L16 24"},
                  {"stroke", "white"},
                  {"stroke-width", "4"},
                  {"stroke-linecap", "round"}});
    }
    return svg;
}

}  // namespace

WebBoxIcon::WebBoxIcon(const NativeControl& parent, TMsgDlgType type)
    : WebPart(ChildElement(parent, "span")) {
    element_.set("className", "icon");
    element_.call<void>("append", IconSvg(type));
}

void WebBoxIcon::SetAccessible(TAccessibleRole role, std::string_view name,
                               std::string_view description) {
    element_.call<void>("setAttribute", val("role"), val("img"));
    WebPart::SetAccessible(role, name, description);
}

}  // namespace tueftelmond
