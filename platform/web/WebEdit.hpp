#pragma once

#include <string>

#include "platform/NativeEdit.hpp"
#include "platform/web/DomEvents.hpp"
#include "platform/web/WebPart.hpp"

namespace tueftelmond {

// An <input> of type text.
class WebEdit : public WebPart<NativeEdit> {
public:
    explicit WebEdit(const NativeControl& parent) : WebPart(parent, "input") {
        element_.set("type", "text");
        element_.set("spellcheck", false);
        element_.set("autocomplete", "off");
    }

    // Shown from its start: a number whose sign and leading digits are scrolled out of sight
    // reads as another number.
    void SetText(std::string_view text) override {
        element_.set("value", JsText(text));
        element_.call<void>("setSelectionRange", 0, 0);
        element_.set("scrollLeft", 0);
    }
    std::string Text() const override { return element_["value"].as<std::string>(); }
    void SetReadOnly(bool readOnly) override { element_.set("readOnly", readOnly); }
    void SelectAll() override { element_.call<void>("select"); }
    // The field's width as placed, less its border and padding.
    int TextRoom() const override { return bounds_.width - FrameOf(element_).width; }
    void SetOnEdited(std::function<void()> handler) override {
        Listen(element_, "input",
               [edited = std::move(handler)](const emscripten::val&) { edited(); });
    }
};

}  // namespace tueftelmond
