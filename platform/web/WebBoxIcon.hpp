#pragma once

#include "platform/TMessageForm.hpp"
#include "platform/web/WebPart.hpp"

namespace tueftelmond {

// A box's 32 by 32 icon: the stop sign for errors, the "i" for information, an image named by
// what it means.
class WebBoxIcon : public WebPart<NativeControl> {
public:
    WebBoxIcon(const NativeControl& parent, TMsgDlgType type);

    void SetAccessible(TAccessibleRole role, std::string_view name,
                       std::string_view description) override;
};

}  // namespace tueftelmond
