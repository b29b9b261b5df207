#include "platform/web/WebButton.hpp"

#include <algorithm>
#include <string>

#include "platform/Accelerator.hpp"
#include "platform/ThemeColours.hpp"
#include "platform/web/SvgGlyph.hpp"

namespace tueftelmond {

WebButton::WebButton(const NativeControl& parent, bool inBox)
    : WebPart(parent, "button", inBox ? "ok" : nullptr), glyph_("span"), caption_("span") {
    element_.Set("type", "button");
    element_.Append(glyph_, caption_);
}

// The accelerator's character is underlined, and screen readers announce its key.
void WebButton::SetText(std::string_view text) {
    const std::string shown = WithoutAccelerator(text);
    captionText_ = shown;
    const std::size_t marked = AcceleratorIndex(text);
    if (marked == std::string::npos) {
        caption_.SetText(shown);
        element_.RemoveAttribute("aria-keyshortcuts");
        return;
    }
    // The marked character may take more than one byte.
    std::size_t after = marked + 1;
    while (after < shown.size() && (static_cast<unsigned char>(shown[after]) & 0xC0) == 0x80) {
        ++after;
    }
    const PageElement underlined("u");
    underlined.SetText(std::string_view(shown).substr(marked, after - marked));
    caption_.ReplaceChildren(std::string_view(shown).substr(0, marked), underlined,
                             std::string_view(shown).substr(after));
    element_.SetAttribute("aria-keyshortcuts", std::string("Alt+") + AcceleratorOf(text));
}

void WebButton::DrawGlyph() {
    const DrawnGlyph wanted{drawn_, colour_, enabled_};
    if (shown_ == wanted) return;
    shown_ = wanted;
    if (drawn_ == nullptr) {
        glyph_.ReplaceChildren();
        return;
    }
    glyph_.ReplaceChildren(
        enabled_ ? GlyphSvg(*drawn_, colour_)
                 : EmbossedGlyphSvg(*drawn_, kDisabledGlyph, kDisabledGlyphHighlight));
}

// The caption and glyph inside the button's padding and border, at least as tall as the style
// makes the button and the glyph need.
TSize WebButton::NaturalSize() const {
    const TSize frame = element_.Frame();
    const int glyph = drawn_ != nullptr ? Glyph::kGrid + element_.ComputedPixels("columnGap") : 0;
    const int text = TextWidthIn(caption_, "", captionText_);
    return {frame.width + glyph + text,
            std::max(element_.ComputedPixels("height"), frame.height + Glyph::kGrid)};
}

}  // namespace tueftelmond
