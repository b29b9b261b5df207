#include "platform/TLabel.hpp"

#include "platform/web/TNative.hpp"
#include "platform/web/WebElement.hpp"

namespace tueftelmond {

using emscripten::val;

TLabel::TLabel(TControl& parent) : TControl(&parent, TNative::Child(parent, "label")) {}

void TLabel::SetCaption(std::string_view caption) {
    caption_ = caption;
    ElementOf(*this).set("textContent", JsText(caption));
}

// The label points at its field, so a click on it focuses the field; the field's name is the
// layer's, with its group in front, as on the desktop.
void TLabel::SetFocusControl(TControl& control) {
    focusControl_ = &control;
    ElementOf(*this).set("htmlFor", JsText(control.Name()));
    ElementOf(control).call<void>("setAttribute", val("aria-label"),
                                  JsText(AccessibleNameOf(control)));
}

}  // namespace tueftelmond
