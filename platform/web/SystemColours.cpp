#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "platform/Contrast.hpp"
#include "platform/ThemeColours.hpp"
#include "platform/web/DomEvents.hpp"
#include "platform/web/WebElement.hpp"

namespace tueftelmond {
namespace {

using emscripten::val;

// The colour CSS names by `cssColour` (a system colour such as "ButtonFace") under the page's
// colour scheme now, as it shows over `below` where it is not opaque.
TColor::Rgb MeasuredColour(const char* cssColour, TColor::Rgb below = {255, 255, 255}) {
    val probe = CreateElement("span");
    SetStyle(probe, "color", cssColour);
    SetStyle(probe, "display", "none");
    val body = Document()["body"];
    body.call<void>("appendChild", probe);
    const std::string computed = val::global("getComputedStyle")(probe)["color"].as<std::string>();
    body.call<void>("removeChild", probe);
    std::uint8_t channels[3] = {0, 0, 0};
    const char* at = std::strchr(computed.c_str(), '(');
    for (std::uint8_t& channel : channels) {
        if (at == nullptr || *at == '\0') break;
        char* end = nullptr;
        channel = static_cast<std::uint8_t>(std::min(std::strtoul(at + 1, &end, 10), 255UL));
        at = end;
    }
    const double alpha =
        at != nullptr && *at == ',' ? std::clamp(std::strtod(at + 1, nullptr), 0.0, 1.0) : 1.0;
    const auto over = [alpha](std::uint8_t top, std::uint8_t bottom) {
        return static_cast<std::uint8_t>(alpha * top + (1.0 - alpha) * bottom);
    };
    return {over(channels[0], below.red), over(channels[1], below.green),
            over(channels[2], below.blue)};
}

// The title bars have the browser's colours for a selection, its Highlight (over the window's
// face, where it lets that show through) behind its HighlightText, where they read; where they
// do not (white on light blue in Firefox), the bar gives way to a shade of its hue that does.
void DrawTitleBars() {
    const TColor::Rgb text = MeasuredColour("HighlightText", MeasuredColour("var(--face)"));
    const TColor::Rgb bar = MeasuredColour("Highlight", MeasuredColour("var(--face)"));
    const TColor::Rgb face = ReadableOn(bar, text, kTextContrast);
    val style = Document()["documentElement"]["style"];
    style.call<void>("setProperty", val("--caption-face"), val(CssColour(face)));
    style.call<void>("setProperty", val("--caption-text"), val(CssColour(text)));
}

// What the theme's colours depend on: the colours set on the page itself, and the colour
// scheme and forced colours, counted as they change. Reading these costs next to nothing, while
// measuring a colour makes the browser work out the page's whole style. The title bars are
// drawn with the first colour asked for, and again with every change, before the windows hear
// of it.
std::string ThemeNow() {
    static int schemeChanges = 0;
    [[maybe_unused]] static const bool listening = [] {
        const val matchMedia = val::global("matchMedia");
        for (const char* query : {"(prefers-color-scheme: dark)", "(forced-colors: active)"}) {
            Listen(matchMedia(val(query)), "change", [](const val&) {
                ++schemeChanges;
                DrawTitleBars();
                TellWindowsOfTheme();
            });
        }
        DrawTitleBars();
        return true;
    }();
    const val style = Document()["documentElement"]["style"];
    return style.call<std::string>("getPropertyValue", val("--face")) + ";" +
           style.call<std::string>("getPropertyValue", val("--text")) + ";" +
           std::to_string(schemeChanges);
}

}  // namespace

// The page's theme names its colours once (--face, --text), after the browser's system
// colours for its colour scheme unless something has set them otherwise. Each is measured once
// for every state of the theme.
TColor::Rgb SystemRgb(TSystemColor color) {
    static std::map<std::string, TColor::Rgb> measured;
    const std::string key = ThemeNow() + (color == TSystemColor::BtnFace ? "/face" : "/text");
    const auto known = measured.find(key);
    if (known != measured.end()) return known->second;
    const TColor::Rgb rgb =
        MeasuredColour(color == TSystemColor::BtnFace ? "var(--face)" : "var(--text)");
    measured.emplace(key, rgb);
    return rgb;
}

}  // namespace tueftelmond
