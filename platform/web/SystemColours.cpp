#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/Contrast.hpp"
#include "platform/ThemeColours.hpp"
#include "platform/web/DomEvents.hpp"
#include "platform/web/WebElement.hpp"

extern "C" {
void tueftelmond_set_root_property(const char* name, const char* value);
void tueftelmond_measure_colours(const char* names, std::uint32_t* colours);
int tueftelmond_page_colours_set();
}

namespace tueftelmond {
namespace {

// The theme's colours under the page's colour scheme now.
struct PageTheme {
    TColor::Rgb face;
    TColor::Rgb text;
    TColor::Rgb highlight;
    TColor::Rgb highlightText;
};

// A measured colour (red, green, blue and opacity, a byte each) as it shows over `below`.
TColor::Rgb Over(std::uint32_t packed, TColor::Rgb below) {
    const double alpha = static_cast<double>(packed >> 24) / 255.0;
    const auto over = [alpha](std::uint32_t top, std::uint8_t bottom) {
        return static_cast<std::uint8_t>(alpha * static_cast<double>(top & 0xFFU) +
                                         (1.0 - alpha) * bottom);
    };
    return {over(packed, below.red), over(packed >> 8, below.green),
            over(packed >> 16, below.blue)};
}

// All at once: each measurement makes the browser work out the page's style again.
PageTheme MeasuredTheme() {
    std::array<std::uint32_t, 4> packed{};
    tueftelmond_measure_colours("var(--face)\nvar(--text)\nHighlight\nHighlightText",
                                packed.data());
    constexpr TColor::Rgb kWhite{255, 255, 255};
    const TColor::Rgb face = Over(packed[0], kWhite);
    return {face, Over(packed[1], kWhite), Over(packed[2], face), Over(packed[3], face)};
}

// The title bars have the browser's colours for a selection, its Highlight (over the window's
// face, where it lets that show through) behind its HighlightText, where they read; where they
// do not (white on light blue in Firefox), the bar gives way to a shade of its hue that does.
void DrawTitleBars(const PageTheme& theme) {
    const TColor::Rgb face = ReadableOn(theme.highlight, theme.highlightText, kTextContrast);
    tueftelmond_set_root_property("--caption-face", CssColour(face).c_str());
    tueftelmond_set_root_property("--caption-text", CssColour(theme.highlightText).c_str());
}

int schemeChanges = 0;

const PageTheme& CurrentTheme();

// What the theme's colours depend on: the colours set on the page itself, and the colour
// scheme and forced colours, counted as they change.
std::pair<int, int> ThemeState() {
    [[maybe_unused]] static const bool listening = [] {
        for (const char* query : {"(prefers-color-scheme: dark)", "(forced-colors: active)"}) {
            ListenToPage(query, "change", [](const DomEvent&) {
                ++schemeChanges;
                CurrentTheme();
                TellWindowsOfTheme();
            });
        }
        return true;
    }();
    return {tueftelmond_page_colours_set(), schemeChanges};
}

// Measured once for every state of the theme; the title bars are drawn again with each, before
// the windows hear of it.
const PageTheme& CurrentTheme() {
    struct Seen {
        std::pair<int, int> state;
        PageTheme theme;
    };
    static std::optional<Seen> last;
    const std::pair<int, int> state = ThemeState();
    if (!last || last->state != state) {
        last = Seen{state, MeasuredTheme()};
        DrawTitleBars(last->theme);
    }
    return last->theme;
}

}  // namespace

// The page's theme names its colours once (--face, --text), after the browser's system
// colours for its colour scheme unless something has set them otherwise.
TColor::Rgb SystemRgb(TSystemColor color) {
    const PageTheme& theme = CurrentTheme();
    return color == TSystemColor::BtnFace ? theme.face : theme.text;
}

}  // namespace tueftelmond
