#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/TGeometry.hpp"

namespace tueftelmond {

// What the backend measures of a message box's text and button, in its own pixels.
struct TMessageMetrics {
    // One line of the message, as wide as it is drawn unwrapped.
    std::function<int(std::string_view line)> lineWidth;
    // The whole message wrapped at word boundaries (or anywhere in a word too long for a
    // line) to the width.
    std::function<int(int width)> wrappedHeight;
    int lineHeight = 0;
    int scrollBarWidth = 0;
    // The OK button at its natural size.
    TSize button;
};

// Where everything of a message box goes, in client coordinates.
struct TMessageBoxGeometry {
    TSize client;
    TRect icon;
    // The message's view; a scrolling view includes its scroll bar.
    TRect text;
    TRect button;
    bool scrolls = false;
};

// The box fits its text: as wide as the widest line up to half the work area's width, as tall
// as the wrapped text up to three fifths of the work area's height, and scrolling beyond
// that, so the OK button always stays on the screen. The icon stands at the top left, the
// text beside it, the button centred below both. Sizes are given at 96 dpi and scaled.
TMessageBoxGeometry LayOutMessageBox(const std::string& message, const TMessageMetrics& metrics,
                                     TRect workArea, double scale);

}  // namespace tueftelmond
