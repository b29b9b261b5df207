#include <cstdint>
#include <map>
#include <tuple>
#include <utility>

#include "platform/Contrast.hpp"
#include "platform/ThemeColours.hpp"
#include "platform/web/DomEvents.hpp"
#include "platform/web/WebElement.hpp"

extern "C" {
void tueftelmond_set_root_property(const char* name, const char* value);
double tueftelmond_measure_colour(const char* name);
int tueftelmond_page_colours_set();
}

namespace tueftelmond {
namespace {

// The colour CSS names (a system colour such as "ButtonFace") under the page's colour scheme
// now, as it shows over `below` where it is not opaque.
TColor::Rgb MeasuredColour(const char* cssColour, TColor::Rgb below = {255, 255, 255}) {
    const auto packed = static_cast<std::uint32_t>(tueftelmond_measure_colour(cssColour));
    const double alpha = static_cast<double>(packed >> 24) / 255.0;
    const auto over = [alpha](std::uint32_t top, std::uint8_t bottom) {
        return static_cast<std::uint8_t>(alpha * static_cast<double>(top & 0xFFU) +
                                         (1.0 - alpha) * bottom);
    };
    return {over(packed, below.red), over(packed >> 8, below.green),
            over(packed >> 16, below.blue)};
}

// The title bars have the browser's colours for a selection, its Highlight (over the window's
// face, where it lets that show through) behind its HighlightText, where they read; where they
// do not (white on light blue in Firefox), the bar gives way to a shade of its hue that does.
void DrawTitleBars() {
    const TColor::Rgb windowFace = MeasuredColour("var(--face)");
    const TColor::Rgb text = MeasuredColour("HighlightText", windowFace);
    const TColor::Rgb bar = MeasuredColour("Highlight", windowFace);
    const TColor::Rgb face = ReadableOn(bar, text, kTextContrast);
    tueftelmond_set_root_property("--caption-face", CssColour(face).c_str());
    tueftelmond_set_root_property("--caption-text", CssColour(text).c_str());
}

// What the theme's colours depend on: the colours set on the page itself, and the colour
// scheme and forced colours, counted as they change. The title bars are drawn with the first
// colour asked for, and again with every change, before the windows hear of it.
std::pair<int, int> ThemeNow() {
    static int schemeChanges = 0;
    [[maybe_unused]] static const bool listening = [] {
        for (const char* query : {"(prefers-color-scheme: dark)", "(forced-colors: active)"}) {
            ListenToPage(query, "change", [](const DomEvent&) {
                ++schemeChanges;
                DrawTitleBars();
                TellWindowsOfTheme();
            });
        }
        DrawTitleBars();
        return true;
    }();
    return {tueftelmond_page_colours_set(), schemeChanges};
}

}  // namespace

// The page's theme names its colours once (--face, --text), after the browser's system
// colours for its colour scheme unless something has set them otherwise. Each is measured once
// for every state of the theme.
TColor::Rgb SystemRgb(TSystemColor color) {
    static std::map<std::tuple<int, int, bool>, TColor::Rgb> measured;
    const bool face = color == TSystemColor::BtnFace;
    const auto [coloursSet, schemeChanges] = ThemeNow();
    const std::tuple<int, int, bool> key{coloursSet, schemeChanges, face};
    const auto known = measured.find(key);
    if (known != measured.end()) return known->second;
    const TColor::Rgb rgb = MeasuredColour(face ? "var(--face)" : "var(--text)");
    measured.emplace(key, rgb);
    return rgb;
}

}  // namespace tueftelmond
