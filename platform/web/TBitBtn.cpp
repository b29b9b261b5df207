/*
 * Builds a button from two spans, one for the glyph and one for the caption, which the setters
 * later find again by class name and refill. Neither setter touches the other's span, so they can
 * be called in any order and repeatedly.
 */
#include "platform/TBitBtn.hpp"

#include "platform/Accelerator.hpp"
#include "platform/ThemeColours.hpp"
#include "platform/web/DomEvents.hpp"
#include "platform/web/Glyph.hpp"
#include "platform/web/TNative.hpp"
#include "platform/web/WebElement.hpp"

namespace tueftelmond {

using emscripten::val;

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

// The accelerator's character is underlined, and screen readers announce its key.
void TBitBtn::SetCaption(std::string_view caption) {
    caption_ = caption;
    val button = ElementOf(*this);
    val text = button.call<val>("querySelector", val(".text"));
    const std::string shown = WithoutAccelerator(caption);
    const std::size_t marked = AcceleratorIndex(caption);
    if (marked == std::string::npos) {
        text.set("textContent", JsText(shown));
        // An earlier caption may have announced a key that this one no longer has.
        button.call<void>("removeAttribute", val("aria-keyshortcuts"));
        return;
    }
    // The marked character may take more than one byte.
    std::size_t after = marked + 1;
    // In UTF-8 the bytes after a character's first have 10 as their top bits: "Ü" is C3 9C, so the
    // loop takes in 9C and the underline covers both bytes instead of splitting the character.
    while (after < shown.size() && (static_cast<unsigned char>(shown[after]) & 0xC0) == 0x80) {
        ++after;
    }
    val underlined = CreateElement("u");
    underlined.set("textContent", JsText(shown.substr(marked, after - marked)));
    text.call<void>("replaceChildren", JsText(shown.substr(0, marked)), underlined,
                    JsText(shown.substr(after)));
    button.call<void>("setAttribute", val("aria-keyshortcuts"),
                      val(std::string("Alt+") + AcceleratorOf(caption)));
}

void TBitBtn::SetKind(TBitBtnKind kind) {
    kind_ = kind;
    val glyph = ElementOf(*this).call<val>("querySelector", val(".glyph"));
    // Replacing the children keeps a single glyph however often the kind is set. Its colour is
    // chosen against the button face of the theme at this moment.
    glyph.call<void>("replaceChildren",
                     GlyphElement(kind, GlyphColourOn(kind, SystemRgb(TSystemColor::BtnFace))));
}

void TBitBtn::ShowAsDefault(bool isDefault) {
    // With the second argument, toggle sets or clears the class instead of flipping it, so
    // repeating a call changes nothing.
    ElementOf(*this)["classList"].call<void>("toggle", val("default"), isDefault);
}

}  // namespace tueftelmond
