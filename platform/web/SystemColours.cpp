#include "platform/ThemeColours.hpp"
#include "platform/web/WebElement.hpp"

namespace tueftelmond {

// The page's theme names its colours once (--face, --text), after the browser's system
// colours for its colour scheme unless something has set them otherwise.
TColor::Rgb SystemRgb(TSystemColor color) {
    switch (color) {
        case TSystemColor::BtnFace:
            return MeasuredColour("var(--face)");
        case TSystemColor::WindowText:
            return MeasuredColour("var(--text)");
    }
    return MeasuredColour("var(--text)");
}

}  // namespace tueftelmond
