#pragma once

#include "platform/NativeGroupBox.hpp"
#include "platform/web/WebPart.hpp"

namespace tueftelmond {

// A <fieldset>, named by its <legend>. The legend is placed by hand rather than by the
// fieldset's own layout, so the children's places count from the box's top-left corner as on
// the desktop.
class WebGroupBox : public WebPart<NativeGroupBox> {
public:
    explicit WebGroupBox(const NativeControl& parent);

    void SetText(std::string_view text) override;
    void Announce(std::string_view text) override;

private:
    emscripten::val legend_;
};

}  // namespace tueftelmond
