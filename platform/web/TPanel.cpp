#include "platform/TPanel.hpp"

#include "platform/ThemeColours.hpp"
#include "platform/web/TNative.hpp"
#include "platform/web/WebElement.hpp"

namespace tueftelmond {

using emscripten::val;

// No tab stop, but the arrow keys may put the focus on it. A panel's caption is what a
// window's heading is made of, so the page has it as its heading.
TPanel::TPanel(TControl& parent) : TControl(&parent, TNative::Child(parent, "h1")) {
    val panel = ElementOf(*this);
    panel.set("className", "panel");
    panel.set("tabIndex", -1);
    SetColor(clBtnFace);
}

void TPanel::SetCaption(std::string_view caption) {
    caption_ = caption;
    ElementOf(*this).set("textContent", JsText(caption));
}

void TPanel::SetColor(TColor color) {
    Native().background = color;
    DrawColours(Native());
}

}  // namespace tueftelmond
