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
        element_.Set("type", "text");
        element_.Set("spellcheck", false);
        element_.Set("autocomplete", "off");
        element_.SetStyle("padding", "1px " + std::to_string(kPaddingAcross) + "px");
        element_.SetPixels("borderWidth", kBorder);
    }

    // Shown from its start: a number whose sign and leading digits are scrolled out of sight
    // reads as another number.
    void SetText(std::string_view text) override {
        text_ = text;
        element_.Set("value", text);
        if (text.empty()) return;
        element_.Call("setSelectionRange", 0, 0);
        element_.Set("scrollLeft", 0);
    }
    // What the user typed, once the page has the field.
    std::string Text() const override { return element_.Made() ? element_.Text("value") : text_; }
    void SetReadOnly(bool readOnly) override { element_.Set("readOnly", readOnly); }
    void SelectAll() override { element_.Call("select"); }
    // The field's width as placed, less its border and padding.
    int TextRoom() const override { return bounds_.width - 2 * (kPaddingAcross + kBorder); }
    void SetOnEdited(std::function<void()> handler) override {
        element_.Listen(
            "input", [edited = std::move(handler)](const DomEvent&) { edited(); }, Window());
    }

private:
    // Set here rather than left to the page's style, which the room for the text depends on.
    static constexpr int kPaddingAcross = 3;
    static constexpr int kBorder = 1;

    std::string text_;
};

}  // namespace tueftelmond
