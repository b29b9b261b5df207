#include "platform/TBitBtn.hpp"

#include "platform/web/DomEvents.hpp"
#include "platform/web/Glyph.hpp"
#include "platform/web/TNative.hpp"
#include "platform/web/WebElement.hpp"

namespace tueftelmond {

using emscripten::val;

namespace {

// The colours the glyphs were drawn in for a light button face.
TColor::Rgb GlyphColour(TBitBtnKind kind) {
    return kind == TBitBtnKind::bkOK ? TColor::Rgb{0, 128, 0} : TColor::Rgb{0, 128, 128};
}

}  // namespace

TBitBtn::TBitBtn(TControl& parent) : TControl(&parent, TNative::Child(parent, "button")) {
    val button = ElementOf(*this);
    button.set("type", "button");
    val glyph = CreateElement("span");
    glyph.set("className", "glyph");
    val caption = CreateElement("span");
    caption.set("className", "text");
    button.call<void>("append", glyph, caption);
    Listen(button, "click", [this](const val&) { Click(); });
}

// The accelerator's letter is underlined, and the "&" itself is not shown.
void TBitBtn::SetCaption(std::string_view caption) {
    caption_ = caption;
    val text = ElementOf(*this).call<val>("querySelector", val(".text"));
    text.set("textContent", "");
    const std::size_t mark = caption.find('&');
    if (mark == std::string_view::npos || mark + 1 >= caption.size()) {
        text.set("textContent", JsText(caption));
        return;
    }
    val underlined = CreateElement("u");
    underlined.set("textContent", JsText(caption.substr(mark + 1, 1)));
    text.call<void>("append", JsText(caption.substr(0, mark)), underlined,
                    JsText(caption.substr(mark + 2)));
}

void TBitBtn::SetKind(TBitBtnKind kind) {
    kind_ = kind;
    val glyph = ElementOf(*this).call<val>("querySelector", val(".glyph"));
    glyph.call<void>("replaceChildren", GlyphElement(kind, GlyphColour(kind)));
}

}  // namespace tueftelmond
