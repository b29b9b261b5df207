#include "platform/web/WebButton.hpp"

#include <algorithm>
#include <string>

#include "platform/Accelerator.hpp"
#include "platform/ThemeColours.hpp"
#include "platform/web/SvgGlyph.hpp"

namespace tueftelmond {

using emscripten::val;

WebButton::WebButton(const NativeControl& parent, bool inBox)
    : WebPart(parent, "button"), glyph_(CreateElement("span")), caption_(CreateElement("span")) {
    element_.set("type", "button");
    if (inBox) element_.set("className", "ok");
    element_.call<void>("append", glyph_, caption_);
}

// The accelerator's character is underlined, and screen readers announce its key.
void WebButton::SetText(std::string_view text) {
    const std::string shown = WithoutAccelerator(text);
    const std::size_t marked = AcceleratorIndex(text);
    if (marked == std::string::npos) {
        caption_.set("textContent", JsText(shown));
        element_.call<void>("removeAttribute", val("aria-keyshortcuts"));
        return;
    }
    // The marked character may take more than one byte.
    std::size_t after = marked + 1;
    while (after < shown.size() && (static_cast<unsigned char>(shown[after]) & 0xC0) == 0x80) {
        ++after;
    }
    val underlined = CreateElement("u");
    underlined.set("textContent", JsText(shown.substr(marked, after - marked)));
    caption_.call<void>("replaceChildren", JsText(shown.substr(0, marked)), underlined,
                        JsText(shown.substr(after)));
    element_.call<void>("setAttribute", val("aria-keyshortcuts"),
                        val(std::string("Alt+") + AcceleratorOf(text)));
}

void WebButton::DrawGlyph() {
    if (drawn_ == nullptr) {
        glyph_.call<void>("replaceChildren");
        return;
    }
    const bool enabled = !element_["disabled"].as<bool>();
    glyph_.call<void>("replaceChildren",
                      enabled ? GlyphSvg(*drawn_, colour_)
                              : EmbossedGlyphSvg(*drawn_, kDisabledGlyph, kDisabledGlyphHighlight));
}

// The caption and glyph inside the button's padding and border, at least as tall as the style
// makes the button and the glyph need.
TSize WebButton::NaturalSize() const {
    const val style = val::global("getComputedStyle")(element_);
    const TSize frame = FrameOf(element_);
    const int glyph = drawn_ != nullptr ? Glyph::kGrid + CssPixels(style["columnGap"]) : 0;
    const int text = TextWidthIn(caption_, caption_["textContent"].as<std::string>());
    return {frame.width + glyph + text,
            std::max(CssPixels(style["height"]), frame.height + Glyph::kGrid)};
}

}  // namespace tueftelmond
