#include "platform/TLabel.hpp"

#include "platform/TGroupBox.hpp"
#include "platform/web/TNative.hpp"
#include "platform/web/WebElement.hpp"

namespace tueftelmond {

using emscripten::val;

TLabel::TLabel(TControl& parent) : TControl(&parent, TNative::Child(parent, "label")) {}

void TLabel::SetCaption(std::string_view caption) {
    caption_ = caption;
    ElementOf(*this).set("textContent", JsText(caption));
}

// The label points at its field, so a click on it focuses the field; the field's own name
// is the desktop's, with its group in front.
void TLabel::SetFocusControl(TControl& control) {
    ElementOf(*this).set("htmlFor", JsText(control.Name()));
    std::string name = caption_;
    if (name.ends_with(':')) name.pop_back();
    if (const auto* group = dynamic_cast<const TGroupBox*>(control.Parent())) {
        name = group->Caption() + ", " + name;
    }
    ElementOf(control).call<void>("setAttribute", val("aria-label"), JsText(name));
}

}  // namespace tueftelmond
