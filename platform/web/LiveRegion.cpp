#include "platform/TGroupBox.hpp"
#include "platform/web/WebElement.hpp"

namespace tueftelmond {

using emscripten::val;

// The page's two polite live regions, outside every window and hidden from the eye: browsers
// hand each new text of one to the screen reader once it is done speaking. A region given the
// text it holds already changes nothing a browser passes on, and the same results twice would
// go unheard; so the text goes to the empty region, and the other is emptied.
void TGroupBox::Announce(const std::string& text) {
    const val regions = Document().call<val>("getElementById", val("announcements"));
    if (regions.isNull()) return;
    val first = regions["firstElementChild"];
    val second = regions["lastElementChild"];
    const bool firstHolds = !first["textContent"].as<std::string>().empty();
    (firstHolds ? first : second).set("textContent", val(""));
    (firstHolds ? second : first).set("textContent", JsText(text));
}

}  // namespace tueftelmond
