#pragma once

#include "platform/NativeControl.hpp"

namespace tueftelmond {

// A raised 1-pixel bevel with its text centred both ways. Focused, it draws a dotted focus
// mark kFocusInset pixels inside its edge.
class NativePanel : public NativeControl {
public:
    static constexpr int kFocusInset = 3;
};

}  // namespace tueftelmond
