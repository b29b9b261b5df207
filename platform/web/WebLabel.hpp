#pragma once

#include "platform/web/WebPart.hpp"

namespace tueftelmond {

// A <label>: its text is what it says to screen readers too. The field it labels is named by
// the layer, so the label is not tied to it; a click on it leaves the focus where it is, as on
// the desktop.
class WebLabel : public WebPart<NativeControl> {
public:
    explicit WebLabel(const NativeControl& parent);

    void SetAccessible(TAccessibleRole role, std::string_view name,
                       std::string_view description) override;
};

}  // namespace tueftelmond
