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
        SetPixelBounds(element_, bounds);
    }
    // Never markup: the text is the element's text.
    void SetText(std::string_view text) override { element_.set("textContent", JsText(text)); }
    void SetFont(const TFont& font) override { SetCssFont(element_, font); }
    void SetColours(TColor::Rgb text, std::optional<TColor::Rgb> background) override {
        SetStyle(element_, "color", CssColour(text));
        if (background) SetStyle(content_, "backgroundColor", CssColour(*background));
    }
    void SetVisible(bool visible) override { element_.set("hidden", !visible); }
    void SetEnabled(bool enabled) override {
        element_.call<bool>("toggleAttribute", emscripten::val("disabled"), !enabled);
    }
    void SetToolTip(std::string_view text) override { element_.set("title", JsText(text)); }
    void SetAccessible(TAccessibleRole role, std::string_view name,
                       std::string_view description) override {
        Describe(element_, role, name, description);
    }
    bool HasFocus() const override { return HoldsFocus(element_); }
    bool CanFocus() const override { return Focusable(element_); }
    void SetFocus() override { FocusWithoutScrolling(element_); }
    int TextWidth(std::string_view text) const override { return TextWidthIn(element_, text); }
};

}  // namespace tueftelmond
