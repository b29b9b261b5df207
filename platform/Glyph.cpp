#include "platform/Glyph.hpp"

#include <cmath>

namespace tueftelmond {
namespace {

Glyph CheckMark() { return {{{{{3.0, 9.5}, {7.0, 13.5}, {15.0, 4.0}}, 2.8}}, {}}; }

// The hook of the question mark: two thirds of a circle round (9, 5.5) from its left, over
// the top and down the right, in 16 steps of 15 degrees, then a curve down to the stem's end.
// Each step turns the last by 15 degrees, whose cosine and sine have square roots for their
// closed forms: std::sin and std::cos would bring kilobytes of tables into the browser's page.
std::vector<TGlyphPoint> Hook() {
    constexpr TGlyphPoint kCentre{9.0, 5.5};
    constexpr double kRadius = 3.5;
    constexpr int kSteps = 16;
    const double cosine = (std::sqrt(6.0) + std::sqrt(2.0)) / 4;
    const double sine = (std::sqrt(6.0) - std::sqrt(2.0)) / 4;
    std::vector<TGlyphPoint> points{{5.5, 6.0}};
    // From 180 degrees, clockwise on the screen.
    double across = -1;
    double up = 0;
    for (int step = 0; step <= kSteps; ++step) {
        points.push_back({kCentre.x + kRadius * across, kCentre.y - kRadius * up});
        const double turned = across * cosine + up * sine;
        up = up * cosine - across * sine;
        across = turned;
    }
    // A quadratic curve from the arc's end through the control point (9, 9.5) to (9, 11.5).
    const TGlyphPoint from = points.back();
    constexpr TGlyphPoint kControl{9.0, 9.5};
    constexpr TGlyphPoint kTo{9.0, 11.5};
    for (int step = 1; step <= 4; ++step) {
        const double t = step / 4.0;
        const double a = (1 - t) * (1 - t);
        const double b = 2 * (1 - t) * t;
        const double c = t * t;
        points.push_back(
            {a * from.x + b * kControl.x + c * kTo.x, a * from.y + b * kControl.y + c * kTo.y});
    }
    return points;
}

Glyph QuestionMark() { return {{{Hook(), 2.4}}, {{{9.0, 15.0}, 1.5}}}; }

}  // namespace

const Glyph* Glyph::Of(TBitBtnKind kind) {
    static const Glyph checkMark = CheckMark();
    static const Glyph questionMark = QuestionMark();
    switch (kind) {
        case TBitBtnKind::bkOK:
            return &checkMark;
        case TBitBtnKind::bkHelp:
            return &questionMark;
        case TBitBtnKind::bkCustom:
            break;
    }
    return nullptr;
}

}  // namespace tueftelmond
