#include "platform/web/WebEdit.hpp"

#include "platform/web/DomEvents.hpp"

namespace tueftelmond {

using emscripten::val;

WebEdit::WebEdit(const NativeControl& parent) : WebPart(parent, "input") {
    element_.set("type", "text");
    element_.set("spellcheck", false);
    element_.set("autocomplete", "off");
    Listen(element_, "input", [this](const val&) {
        if (onEdited_) onEdited_();
    });
}

// Shown from its start: a number whose sign and leading digits are scrolled out of sight
// reads as another number.
void WebEdit::SetText(std::string_view text) {
    element_.set("value", JsText(text));
    element_.call<void>("setSelectionRange", 0, 0);
    element_.set("scrollLeft", 0);
}

std::string WebEdit::Text() const { return element_["value"].as<std::string>(); }

void WebEdit::SetReadOnly(bool readOnly) { element_.set("readOnly", readOnly); }

void WebEdit::SelectAll() { element_.call<void>("select"); }

// The field's width as placed, less its border and padding.
int WebEdit::TextRoom() const {
    const val style = val::global("getComputedStyle")(element_);
    return bounds_.width - CssPixels(style["paddingLeft"]) - CssPixels(style["paddingRight"]) -
           CssPixels(style["borderLeftWidth"]) - CssPixels(style["borderRightWidth"]);
}

void WebEdit::SetOnEdited(std::function<void()> handler) { onEdited_ = std::move(handler); }

}  // namespace tueftelmond
