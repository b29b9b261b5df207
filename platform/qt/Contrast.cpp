/*
 * Measures contrast from relative luminance and, where a colour falls short on its background,
 * shifts its lightness while keeping hue and saturation.
 */
#include "platform/qt/Contrast.hpp"

#include <algorithm>
#include <cmath>

namespace tueftelmond {
namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& color) {
    return 0.2126 * Linear(color.redF()) + 0.7152 * Linear(color.greenF()) +
           0.0722 * Linear(color.blueF());
}

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // Lighter over darker makes the argument order irrelevant, and 0.05 keeps the divisor above
    // zero: black and white give 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableOn(const QColor& color, const QColor& background, double minimumContrast) {
    if (ContrastRatio(color, background) >= minimumContrast) return color;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // Heads for the extreme that contrasts more: on a white background white scores 1 and black
    // 21, so the colour is darkened.
    const bool lighten = ContrastRatio(white, background) >= ContrastRatio(black, background);
    const float hue = color.hslHueF();
    const float saturation = color.hslSaturationF();
    constexpr int kSteps = 256;
    // The first candidate that passes wins, which keeps the change small; step 256 reaches the
    // extreme itself.
    for (int step = 1; step <= kSteps; ++step) {
        const float travelled = static_cast<float>(step) / kSteps;
        const float lightness = lighten
                                    ? color.lightnessF() + (1.0F - color.lightnessF()) * travelled
                                    : color.lightnessF() * (1.0F - travelled);
        const QColor candidate = QColor::fromHslF(hue, saturation, lightness);
        if (ContrastRatio(candidate, background) >= minimumContrast) return candidate;
    }
    // Reached when even the extreme misses the minimum.
    return lighten ? white : black;
}

}  // namespace tueftelmond
