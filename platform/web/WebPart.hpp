#pragma once

#include <emscripten/val.h>

#include <optional>
#include <string_view>

#include "platform/NativeControl.hpp"
#include "platform/web/WebElement.hpp"
#include "platform/web/WebNode.hpp"

namespace tueftelmond {

// What every part of the page does alike, on its element.
template <class Interface>
class WebPart : public Interface, public WebNode {
public:
    // A new element of the tag and class in the parent's content, or the element given.
    WebPart(const NativeControl& parent, const char* tag, const char* className = nullptr)
        : WebPart(dynamic_cast<const WebNode&>(parent).Content().call<emscripten::val>(
              "appendChild", CreateElement(tag, className))) {}
    explicit WebPart(emscripten::val element) : WebNode(element, element) {}
    WebPart(emscripten::val element, emscripten::val content)
        : WebNode(std::move(element), std::move(content)) {}

    void SetName(std::string_view name) override { element_.set("id", JsText(name)); }
    void SetBounds(const TRect& bounds) override {
        bounds_ = bounds;
        SetPixels(element_, "left", bounds.left);
        SetPixels(element_, "top", bounds.top);
        SetPixels(element_, "width", bounds.width);
        SetPixels(element_, "height", bounds.height);
    }
    // Never markup: the text is the element's text.
    void SetText(std::string_view text) override { element_.set("textContent", JsText(text)); }
    void SetFont(const TFont& font) override {
        SetStyle(element_, "fontFamily", font.name + ", sans-serif");
        SetPixels(element_, "fontSize", font.height);
        SetStyle(element_, "fontWeight", font.style == TFontStyle::Bold ? "bold" : "normal");
    }
    void SetColours(TColor::Rgb text, std::optional<TColor::Rgb> background) override {
        SetStyle(element_, "color", CssColour(text));
        if (background) SetStyle(content_, "backgroundColor", CssColour(*background));
    }
    void SetVisible(bool visible) override { element_.set("hidden", !visible); }
    void SetEnabled(bool enabled) override {
        element_.call<bool>("toggleAttribute", emscripten::val("disabled"), !enabled);
    }
    void SetToolTip(std::string_view text) override { element_.set("title", JsText(text)); }
    // What screen readers are told of the element, which says most of it by its tag already. A
    // form is a region named by its caption, as a <section> would be; but the heading inside a
    // <section> would count as a section's, where it is the page's. A label and a message are
    // named by their text.
    void SetAccessible(TAccessibleRole role, std::string_view name,
                       std::string_view description) override {
        const char* roles[] = {"region", nullptr, "alertdialog", nullptr, nullptr,
                               nullptr,  nullptr, nullptr,       nullptr, "img"};
        if (const char* ariaRole = roles[static_cast<int>(role)]) {
            element_.call<void>("setAttribute", emscripten::val("role"), emscripten::val(ariaRole));
        }
        if (role == TAccessibleRole::Label || role == TAccessibleRole::Message) return;
        SetAriaText("aria-label", name);
        SetAriaText("aria-description", description);
    }
    bool HasFocus() const override { return Document()["activeElement"].strictlyEquals(element_); }
    // Rendered (the element and everything around it shown), enabled and not made inert.
    bool CanFocus() const override {
        return element_.template call<emscripten::val>("getClientRects")["length"]
                       .template as<int>() > 0 &&
               !element_.call<bool>("matches", emscripten::val(":disabled")) &&
               element_.call<emscripten::val>("closest", emscripten::val("[inert]")).isNull();
    }
    void SetFocus() override {
        emscripten::val options = emscripten::val::object();
        options.set("preventScroll", true);
        element_.call<void>("focus", options);
    }
    int TextWidth(std::string_view text) const override { return TextWidthIn(element_, text); }

private:
    void SetAriaText(const char* attribute, std::string_view text) {
        if (text.empty()) {
            element_.call<void>("removeAttribute", emscripten::val(attribute));
        } else {
            element_.call<void>("setAttribute", emscripten::val(attribute), JsText(text));
        }
    }
};

}  // namespace tueftelmond
