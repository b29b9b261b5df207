#include "platform/web/WebElement.hpp"

#include <emscripten/em_js.h>

#include <cmath>
#include <vector>

#include "platform/web/DomEvents.hpp"

namespace tueftelmond {

using emscripten::val;

val Document() {
    PageBatch::Send();
    return val::global("document");
}

val JsText(std::string_view text) { return val(std::string(text)); }

// The layout viewport without its scroll bars: a window as wide as it needs no panning.
TRect ViewportRect() {
    const val root = Document()["documentElement"];
    return {0, 0, root["clientWidth"].as<int>(), root["clientHeight"].as<int>()};
}

namespace {

constexpr char kWindows[] = ".window, dialog.messagebox";
// The events' types, in the order of TPageEvent.
constexpr const char* kPageEvents[] = {"tueftelmond:viewport", "tueftelmond:theme",
                                       "tueftelmond:activated", "tueftelmond:deactivated"};

const char* TypeOf(TPageEvent event) { return kPageEvents[static_cast<int>(event)]; }

// The viewport's size and that of its visible part, which a phone's keyboard makes smaller.
std::vector<int> ViewportSizes() {
    const val window = val::global("window");
    const val visual = window["visualViewport"];
    std::vector<int> sizes = {window["innerWidth"].as<int>(), window["innerHeight"].as<int>()};
    if (!visual.isUndefined()) {
        sizes.push_back(visual["width"].as<int>());
        sizes.push_back(visual["height"].as<int>());
    }
    return sizes;
}

// Each window and box in the page now hears of it, so that none outlives its element.
void TellWindows(const char* type) {
    const val windows = Document().call<val>("querySelectorAll", val(kWindows));
    const int count = windows["length"].as<int>();
    for (int at = 0; at < count; ++at) {
        windows[at].call<bool>("dispatchEvent", val::global("Event").new_(val(type)));
    }
}

// One listener for the page each. The browser also reports resizes that change nothing (a
// screenshot taken raises one): the windows do not hear of those.
void ForwardPageEvents() {
    static std::vector<int> seen;
    [[maybe_unused]] static const bool forwarding = [] {
        seen = ViewportSizes();
        const auto forward = [](const val&) {
            const std::vector<int> now = ViewportSizes();
            if (now == seen) return;
            seen = now;
            TellWindows(TypeOf(TPageEvent::ViewportChanged));
        };
        const val window = val::global("window");
        Listen(window, "resize", forward);
        const val visual = window["visualViewport"];
        if (!visual.isUndefined()) Listen(visual, "resize", forward);
        Listen(window, "focus", [](const val&) { TellWindows(TypeOf(TPageEvent::Activated)); });
        Listen(window, "blur", [](const val&) { TellWindows(TypeOf(TPageEvent::Deactivated)); });
        return true;
    }();
}

}  // namespace

void Follow(const PageElement& window, TPageEvent event, std::function<void()> listener) {
    ForwardPageEvents();
    window.Listen(
        TypeOf(event), [listener = std::move(listener)](const val&) { listener(); }, window);
}

void TellWindowsOfTheme() { TellWindows(TypeOf(TPageEvent::ThemeChanged)); }

// Measured on a canvas, which lays nothing out: a message is wrapped by measuring it many
// times over.
// clang-format off
EM_JS(double, tueftelmond_text_width, (const char* font, const char* text, int length), {
    const context = document.tueftelmondMeasure ||
                    (document.tueftelmondMeasure = document.createElement('canvas').getContext('2d'));
    const wanted = UTF8ToString(font);
    if (context.tueftelmondFont !== wanted) context.font = context.tueftelmondFont = wanted;
    return context.measureText(UTF8ToString(text, length)).width;
});
// clang-format on

namespace {

std::string ComputedFont(const PageElement& element) {
    const val style = val::global("getComputedStyle")(element.Get());
    return style["fontStyle"].as<std::string>() + " " + style["fontWeight"].as<std::string>() +
           " " + style["fontSize"].as<std::string>() + " " + style["fontFamily"].as<std::string>();
}

}  // namespace

int TextWidthIn(const PageElement& element, const std::string& font, std::string_view text) {
    if (text.empty()) return 0;
    const std::string drawn = font.empty() ? ComputedFont(element) : font;
    return static_cast<int>(std::ceil(
        tueftelmond_text_width(drawn.c_str(), text.data(), static_cast<int>(text.size()))));
}

int CssPixels(const val& length) {
    const double pixels = val::global("parseFloat")(length).as<double>();
    return std::isnan(pixels) ? 0 : static_cast<int>(std::lround(pixels));
}

TSize FrameOf(const val& element) {
    const val style = val::global("getComputedStyle")(element);
    const auto sum = [&style](const char* first, const char* second) {
        return CssPixels(style[first]) + CssPixels(style[second]);
    };
    return {sum("paddingLeft", "paddingRight") + sum("borderLeftWidth", "borderRightWidth"),
            sum("paddingTop", "paddingBottom") + sum("borderTopWidth", "borderBottomWidth")};
}

std::string CssColour(TColor::Rgb colour) {
    return "rgb(" + std::to_string(colour.red) + ", " + std::to_string(colour.green) + ", " +
           std::to_string(colour.blue) + ")";
}

std::string CssFont(const TFont& font) {
    return std::string(font.style == TFontStyle::Bold ? "bold " : "") +
           std::to_string(font.height) + "px " + font.name + ", sans-serif";
}

}  // namespace tueftelmond
