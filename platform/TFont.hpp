#pragma once

#include <string>

#include "platform/TColor.hpp"

namespace tueftelmond {

enum class TFontStyle { Regular, Bold };

// A font by family name and character height in pixels at 96 dpi, with its text colour. Set on
// a control, it is inherited by the control's children that have no font of their own.
struct TFont {
    std::string name;
    int height;
    TFontStyle style = TFontStyle::Regular;
    TColor color = clWindowText;
};

}  // namespace tueftelmond
