#pragma once

#include "platform/NativeGroupBox.hpp"
#include "platform/web/WebPart.hpp"

namespace tueftelmond {

// A <fieldset>, named by its <legend>. The legend is placed by hand rather than by the
// fieldset's own layout, so the children's places count from the box's top-left corner as on
// the desktop.
class WebGroupBox : public WebPart<NativeGroupBox> {
public:
    explicit WebGroupBox(const NativeControl& parent)
        : WebPart(parent, "fieldset"), legend_("legend") {
        element_.Set("tabIndex", -1);
        element_.Append(legend_, PageElement("div", "groupframe"));
        legend_.SetPixels("left", kCaptionInset);
        legend_.SetStyle("padding", "0 " + std::to_string(kCaptionPadding) + "px");
    }

    void SetText(std::string_view text) override { legend_.SetText(text); }

    // The page's two polite live regions, outside every window and hidden from the eye:
    // browsers hand each new text of one to the screen reader once it is done speaking. A
    // region given the text it holds already changes nothing a browser passes on, and the same
    // results twice would go unheard; so the text goes to the empty region, and the other is
    // emptied.
    void Announce(std::string_view text) override {
        using emscripten::val;
        const val regions = Document().call<val>("getElementById", val("announcements"));
        if (regions.isNull()) return;
        val first = regions["firstElementChild"];
        val second = regions["lastElementChild"];
        const bool firstHolds = !first["textContent"].as<std::string>().empty();
        (firstHolds ? first : second).set("textContent", val(""));
        (firstHolds ? second : first).set("textContent", JsText(text));
    }

private:
    PageElement legend_;
};

}  // namespace tueftelmond
