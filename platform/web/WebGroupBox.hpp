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

    // In the page's live regions, outside every window and hidden from the eye.
    void Announce(std::string_view text) override;

private:
    PageElement legend_;
};

}  // namespace tueftelmond
