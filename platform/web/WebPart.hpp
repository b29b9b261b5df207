#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/NativeControl.hpp"
#include "platform/web/WebElement.hpp"
#include "platform/web/WebNode.hpp"

namespace tueftelmond {

// What every part of the page does alike, on its element.
template <class Interface>
class WebPart : public Interface, public WebNode {
public:
    // A new element of the tag and class in the parent's content.
    WebPart(const NativeControl& parent, const char* tag, const char* className = nullptr)
        : WebNode(WebNodeOf(parent), PageElement(tag, className)) {}
    WebPart(PageElement frame, PageElement client) : WebNode(std::move(frame), std::move(client)) {}

    void SetName(std::string_view name) override { element_.Set("id", name); }
    void SetBounds(const TRect& bounds) override {
        bounds_ = bounds;
        element_.SetPixels("left", bounds.left);
        element_.SetPixels("top", bounds.top);
        element_.SetPixels("width", bounds.width);
        element_.SetPixels("height", bounds.height);
    }
    // Never markup: the text is the element's text.
    void SetText(std::string_view text) override { element_.SetText(text); }
    void SetFont(const TFont& font) override {
        font_ = CssFont(font);
        element_.SetStyle("fontFamily", CssFamily(font));
        element_.SetPixels("fontSize", font.height);
        element_.SetStyle("fontWeight", font.style == TFontStyle::Bold ? "bold" : "normal");
    }
    // The layer tells a part its colours and names again whenever something they depend on may
    // have changed; the page is told only what did.
    void SetColours(TColor::Rgb text, std::optional<TColor::Rgb> background) override {
        const Colours colours{text, background};
        if (colours_ == colours) return;
        colours_ = colours;
        element_.SetStyle("color", CssColour(text));
        if (background) Content().SetStyle("backgroundColor", CssColour(*background));
    }
    void SetVisible(bool visible) override { element_.Set("hidden", !visible); }
    void SetEnabled(bool enabled) override { element_.ToggleAttribute("disabled", !enabled); }
    void SetToolTip(std::string_view text) override { element_.SetAttribute("title", text); }
    // What screen readers are told of the element, which says most of it by its tag already. A
    // form is a region named by its caption, as a <section> would be; but the heading inside a
    // <section> would count as a section's, where it is the page's. A label and a message are
    // named by their text.
    void SetAccessible(TAccessibleRole role, std::string_view name,
                       std::string_view description) override {
        Accessible accessible{role, name, description};
        if (accessible_ == accessible) return;
        accessible_ = std::move(accessible);
        const char* roles[] = {"region", nullptr, "alertdialog", nullptr, nullptr,
                               nullptr,  nullptr, nullptr,       nullptr, "img"};
        if (const char* ariaRole = roles[static_cast<int>(role)]) {
            element_.SetAttribute("role", ariaRole);
        }
        if (role == TAccessibleRole::Label || role == TAccessibleRole::Message) return;
        element_.SetAttribute("aria-label", name);
        element_.SetAttribute("aria-description", description);
    }
    // An element the page has not made yet is in no window that is shown.
    bool HasFocus() const override { return element_.Made() && element_.Focused(); }
    bool CanFocus() const override { return element_.Made() && element_.Focusable(); }
    void SetFocus() override { element_.Focus(); }
    int TextWidth(std::string_view text) const override {
        return TextWidthIn(element_, font_, text);
    }

protected:
    // The font the layer gave the part, as CSS writes it; empty for the page's own.
    std::string font_;

private:
    using Colours = std::pair<TColor::Rgb, std::optional<TColor::Rgb>>;
    using Accessible = std::tuple<TAccessibleRole, std::string, std::string>;
    // What the page was told last of the part's colours and of what it is to a screen reader.
    std::optional<Colours> colours_;
    std::optional<Accessible> accessible_;
};

}  // namespace tueftelmond
