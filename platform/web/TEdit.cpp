#include "platform/TEdit.hpp"

#include "platform/web/TNative.hpp"
#include "platform/web/WebElement.hpp"

namespace tueftelmond {

using emscripten::val;

TEdit::TEdit(TControl& parent) : TControl(&parent, TNative::Child(parent, "input")) {
    val input = ElementOf(*this);
    input.set("type", "text");
    input.set("spellcheck", false);
    input.set("autocomplete", "off");
}

std::string TEdit::Text() const { return ElementOf(*this)["value"].as<std::string>(); }

// Shown from its start: a number whose sign and leading digits are scrolled out of sight
// reads as another number.
void TEdit::SetText(std::string_view text) {
    val input = ElementOf(*this);
    input.set("value", JsText(text));
    input.call<void>("setSelectionRange", 0, 0);
    input.set("scrollLeft", 0);
}

void TEdit::SetReadOnly(bool readOnly) { ElementOf(*this).set("readOnly", readOnly); }

bool TEdit::ReadOnly() const { return ElementOf(*this)["readOnly"].as<bool>(); }

}  // namespace tueftelmond
