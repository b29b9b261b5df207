/*
 * Moves a colour's lightness until it contrasts enough with a background. ReadableOn converts to
 * HSL once and then changes only the lightness; each step comes back through FromHsl as 8-bit
 * channels and is measured by ContrastRatio. That ratio rests on RelativeLuminance, which weights
 * the channels after Linear has undone their sRGB encoding.
 */
#include "platform/Contrast.hpp"

#include <algorithm>
#include <cmath>

namespace tueftelmond {
namespace {

constexpr TColor::Rgb kBlack{0, 0, 0};
constexpr TColor::Rgb kWhite{255, 255, 255};

// x to the power 2.4, for x from 0 to 1: x squared, times the y with y^5 = x^2, which Newton's
// method approaches from above, falling at every step until it has arrived. std::pow would
// bring kilobytes of tables into the browser's page for this one use.
double ToThePowerOf2Point4(double x) {
    const double square = x * x;
    double root = 1;
    for (;;) {
        const double fourth = root * root * root * root;
        // Newton's step for y^5 - x^2. Rounding ends the fall at last, and the first value that is
        // not smaller stops the loop; y is then x^0.4, so x^2 times y gives x^2.4.
        const double next = (4 * root + square / fourth) / 5;
        if (!(next < root)) return square * root;
        root = next;
    }
}

double Linear(std::uint8_t channel) {
    const double value = channel / 255.0;
    // Channels 0 to 10 lie on the straight part (10 / 255 is about 0.039), 11 and up on the curve.
    return value <= 0.04045 ? value / 12.92 : ToThePowerOf2Point4((value + 0.055) / 1.055);
}

double RelativeLuminance(TColor::Rgb colour) {
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) +
           0.0722 * Linear(colour.blue);
}

struct Hsl {
    double hue;  // in turns, 0 to 1
    double saturation;
    double lightness;
};

Hsl ToHsl(TColor::Rgb colour) {
    const double red = colour.red / 255.0;
    const double green = colour.green / 255.0;
    const double blue = colour.blue / 255.0;
    const double high = std::max({red, green, blue});
    const double low = std::min({red, green, blue});
    const double lightness = (high + low) / 2;
    const double spread = high - low;
    // A grey has no hue, and the divisions by spread below would be by 0; for black and white the
    // saturation's divisor would be 0 too.
    if (spread == 0) return {0, 0, lightness};
    const double saturation = spread / (1 - std::abs(2 * lightness - 1));
    double hue = 0;
    if (high == red) {
        // Adding 6 keeps the hue from going negative: with more blue than green, -0.5 becomes 5.5
        // sectors.
        hue = std::fmod((green - blue) / spread + 6, 6);
    } else if (high == green) {
        hue = (blue - red) / spread + 2;
    } else {
        hue = (red - green) / spread + 4;
    }
    return {hue / 6, saturation, lightness};
}

std::uint8_t Channel(double value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

TColor::Rgb FromHsl(Hsl colour) {
    const double chroma = (1 - std::abs(2 * colour.lightness - 1)) * colour.saturation;
    const double sector = colour.hue * 6;
    const double second = chroma * (1 - std::abs(std::fmod(sector, 2) - 1));
    // The same base is added to all three channels to reach the lightness. Pure red at lightness
    // 0.75 has chroma 0.5 and base 0.5, which gives 255, 128, 128.
    const double base = colour.lightness - chroma / 2;
    double red = 0;
    double green = 0;
    double blue = 0;
    switch (static_cast<int>(sector) % 6) {
        case 0:
            red = chroma, green = second;
            break;
        case 1:
            red = second, green = chroma;
            break;
        case 2:
            green = chroma, blue = second;
            break;
        case 3:
            green = second, blue = chroma;
            break;
        case 4:
            red = second, blue = chroma;
            break;
        default:
            red = chroma, blue = second;
            break;
    }
    return {Channel(red + base), Channel(green + base), Channel(blue + base)};
}

}  // namespace

double ContrastRatio(TColor::Rgb first, TColor::Rgb second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // The 0.05 keeps black from causing a division by 0 and caps the ratio at 1.05 / 0.05 = 21;
    // max and min make the order of the colours irrelevant.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Each candidate is judged as the 8-bit colour that will be drawn, not as its exact value.
TColor::Rgb ReadableOn(TColor::Rgb colour, TColor::Rgb background, double minimumContrast) {
    if (ContrastRatio(colour, background) >= minimumContrast) return colour;
    // The ratios to white and to black multiply to 21, so the larger is at least about 4.58, and
    // going its way can reach kTextContrast on every background.
    const bool lighten = ContrastRatio(kWhite, background) >= ContrastRatio(kBlack, background);
    const Hsl start = ToHsl(colour);
    constexpr int kSteps = 256;
    for (int step = 1; step <= kSteps; ++step) {
        const double travelled = static_cast<double>(step) / kSteps;
        const double lightness = lighten ? start.lightness + (1 - start.lightness) * travelled
                                         : start.lightness * (1 - travelled);
        const TColor::Rgb candidate = FromHsl({start.hue, start.saturation, lightness});
        if (ContrastRatio(candidate, background) >= minimumContrast) return candidate;
    }
    // The last step already arrives at white or black, so this is reached only when neither of
    // them meets the minimum.
    return lighten ? kWhite : kBlack;
}

}  // namespace tueftelmond
