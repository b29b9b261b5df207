#include "platform/TGroupBox.hpp"
#include "platform/web/WebElement.hpp"

namespace tueftelmond {

// The page's one polite live region, outside every window, hidden from the eye: browsers hand
// each new text of it to the screen reader once it is done speaking.
void TGroupBox::Announce(const std::string& text) {
    emscripten::val region =
        Document().call<emscripten::val>("getElementById", emscripten::val("announcement"));
    if (!region.isNull()) region.set("textContent", JsText(text));
}

}  // namespace tueftelmond
