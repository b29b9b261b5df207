/*
 * Computes a message box's geometry in one pass and keeps nothing between calls. The text's width
 * comes first, the wrapped height follows from it, and the client size and the three rectangles
 * follow from both. The fixed sizes are scaled here, while the metrics and the work area are used
 * as given, so those must already be in scaled pixels.
 */
#include "platform/MessageBoxLayout.hpp"

#include <algorithm>
#include <cmath>

namespace tueftelmond {
namespace {

constexpr int kMargin = 11;
constexpr int kSpacing = 12;
constexpr int kIconSize = 32;
constexpr int kButtonWidth = 88;
// Room for the text layout's rounding, so a line measured to fit is not wrapped after all.
constexpr int kLineSlack = 4;

int Scaled(int pixels, double scale) { return static_cast<int>(std::lround(pixels * scale)); }

int WidestLine(const std::string& message, const TMessageMetrics& metrics) {
    int widest = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = message.find('\n', start);
        const std::string_view line = std::string_view(message).substr(
            start, end == std::string::npos ? std::string::npos : end - start);
        widest = std::max(widest, metrics.lineWidth(line));
        if (end == std::string::npos) return widest;
        start = end + 1;
    }
}

}  // namespace

TMessageBoxGeometry LayOutMessageBox(const std::string& message, const TMessageMetrics& metrics,
                                     TRect workArea, double scale) {
    const int margin = Scaled(kMargin, scale);
    const int spacing = Scaled(kSpacing, scale);
    const int icon = Scaled(kIconSize, scale);

    TMessageBoxGeometry box;
    // At scale 1, a widest line of 620 in a work area 1000 wide gives min(624, 500) = 500, so the
    // text wraps.
    int textWidth =
        std::min(WidestLine(message, metrics) + Scaled(kLineSlack, scale), workArea.width / 2);
    const int heightLimit = workArea.height * 3 / 5;
    // At least one line high, however little the wrapped text measures.
    int textHeight = std::max(metrics.wrappedHeight(textWidth), metrics.lineHeight);
    if (textHeight > heightLimit) {
        box.scrolls = true;
        // Added after wrapping, so the text keeps the width its height was measured for; the view
        // may then be wider than half the work area.
        textWidth += metrics.scrollBarWidth;
        textHeight = heightLimit;
    }
    const int bodyHeight = std::max(icon, textHeight);
    const TSize button{std::max(Scaled(kButtonWidth, scale), metrics.button.width),
                       metrics.button.height};

    box.client.width = std::max(2 * margin + icon + spacing + textWidth, 2 * margin + button.width);
    box.client.height = 2 * margin + bodyHeight + spacing + button.height;
    box.icon = {margin, margin, icon, icon};
    box.text = {margin + icon + spacing, margin, textWidth, textHeight};
    box.button = {(box.client.width - button.width) / 2, margin + bodyHeight + spacing,
                  button.width, button.height};
    return box;
}

}  // namespace tueftelmond
