#include "platform/TEdit.hpp"

#include "platform/web/DomEvents.hpp"
#include "platform/web/TNative.hpp"
#include "platform/web/WebElement.hpp"

namespace tueftelmond {
namespace {

using emscripten::val;

// The field's text overflows its room exactly when the browser lets it scroll sideways.
void ShowWholeTextAsToolTip(val field) {
    const std::string text = field["value"].as<std::string>();
    field.set("title", JsText(TEdit::ToolTipFor(text, field["scrollWidth"].as<int>(),
                                                field["clientWidth"].as<int>())));
}

}  // namespace

TEdit::TEdit(TControl& parent) : TControl(&parent, TNative::Child(parent, "input")) {
    val input = ElementOf(*this);
    input.set("type", "text");
    input.set("spellcheck", false);
    input.set("autocomplete", "off");
    Listen(input, "input", [](const val& event) { ShowWholeTextAsToolTip(event["target"]); });
}

std::string TEdit::Text() const { return ElementOf(*this)["value"].as<std::string>(); }

// Shown from its start: a number whose sign and leading digits are scrolled out of sight
// reads as another number.
void TEdit::ShowText(std::string_view text) {
    val input = ElementOf(*this);
    input.set("value", JsText(text));
    input.call<void>("setSelectionRange", 0, 0);
    input.set("scrollLeft", 0);
    ShowWholeTextAsToolTip(input);
}

void TEdit::SetReadOnly(bool readOnly) { ElementOf(*this).set("readOnly", readOnly); }

bool TEdit::ReadOnly() const { return ElementOf(*this)["readOnly"].as<bool>(); }

}  // namespace tueftelmond
