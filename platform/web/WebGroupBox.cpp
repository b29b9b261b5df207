#include "platform/web/WebGroupBox.hpp"

namespace tueftelmond {

using emscripten::val;

WebGroupBox::WebGroupBox(const NativeControl& parent)
    : WebPart(parent, "fieldset"), legend_(CreateElement("legend")) {
    element_.set("tabIndex", -1);
    element_.call<void>("append", legend_, CreateElement("div", "groupframe"));
}

void WebGroupBox::SetText(std::string_view text) { legend_.set("textContent", JsText(text)); }

// The page's two polite live regions, outside every window and hidden from the eye: browsers
// hand each new text of one to the screen reader once it is done speaking. A region given the
// text it holds already changes nothing a browser passes on, and the same results twice would
// go unheard; so the text goes to the empty region, and the other is emptied.
void WebGroupBox::Announce(std::string_view text) {
    const val regions = Document().call<val>("getElementById", val("announcements"));
    if (regions.isNull()) return;
    val first = regions["firstElementChild"];
    val second = regions["lastElementChild"];
    const bool firstHolds = !first["textContent"].as<std::string>().empty();
    (firstHolds ? first : second).set("textContent", val(""));
    (firstHolds ? second : first).set("textContent", JsText(text));
}

}  // namespace tueftelmond
