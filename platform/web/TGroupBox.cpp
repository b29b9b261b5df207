#include "platform/TGroupBox.hpp"

#include "platform/web/TNative.hpp"
#include "platform/web/WebElement.hpp"

namespace tueftelmond {

using emscripten::val;

// The legend is placed by hand rather than by the fieldset's own layout, so the children's
// places count from the box's top-left corner as on the desktop; it still names the group.
TGroupBox::TGroupBox(TControl& parent) : TControl(&parent, TNative::Child(parent, "fieldset")) {
    val box = ElementOf(*this);
    box.set("tabIndex", -1);
    val frame = CreateElement("div");
    frame.set("className", "groupframe");
    box.call<void>("append", CreateElement("legend"), frame);
}

void TGroupBox::SetCaption(std::string_view caption) {
    caption_ = caption;
    ElementOf(*this).call<val>("querySelector", val("legend")).set("textContent", JsText(caption));
}

}  // namespace tueftelmond
