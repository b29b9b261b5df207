/*
 * Wraps the page's C functions in C++ types and writes colours and fonts as CSS. Functions whose
 * answer or effect depends on the elements in the page call PageBatch::Send first. Page events
 * travel as named events: Follow listens for them on a window's element, and TellWindowsOfTheme
 * has the theme event raised.
 */
#include "platform/web/WebElement.hpp"

#include <cmath>
#include <cstdlib>

#include "platform/web/DomEvents.hpp"

extern "C" {
int tueftelmond_viewport();
void tueftelmond_follow_page();
void tueftelmond_tell_windows(const char* type);
void tueftelmond_set_title(const char* text, int length);
double tueftelmond_text_width(int element, const char* font, const char* text, int length);
}

namespace tueftelmond {

std::string TakenText(char* text) {
    if (text == nullptr) return {};
    // The copy stops at the first zero byte, and the buffer must come from malloc, as free
    // releases it.
    std::string copy(text);
    std::free(text);
    return copy;
}

// The height fills the low 16 bits and the width sits above them: 83886800 gives 1280 and 720.
TSize Unpaired(int pair) { return {pair / 65536, pair % 65536}; }

TRect ViewportRect() {
    PageBatch::Send();
    const TSize size = Unpaired(tueftelmond_viewport());
    return {0, 0, size.width, size.height};
}

namespace {

// The events' types, in the order of TPageEvent.
constexpr const char* kPageEvents[] = {"tueftelmond:viewport", "tueftelmond:theme",
                                       "tueftelmond:activated", "tueftelmond:deactivated"};

// The enumerator is the index, so a new TPageEvent needs its string at the same place in the
// array.
const char* TypeOf(TPageEvent event) { return kPageEvents[static_cast<int>(event)]; }

}  // namespace

void Follow(const PageElement& window, TPageEvent event, std::function<void()> listener) {
    // A static's initialiser runs once, so the first call sets up the page's side and later calls
    // only add their listener.
    [[maybe_unused]] static const bool following = [] {
        tueftelmond_follow_page();
        return true;
    }();
    window.Listen(
        TypeOf(event), [listener = std::move(listener)](const DomEvent&) { listener(); }, window);
}

void TellWindowsOfTheme() {
    PageBatch::Send();
    tueftelmond_tell_windows(TypeOf(TPageEvent::ThemeChanged));
}

void SetPageTitle(std::string_view text) {
    tueftelmond_set_title(text.data(), static_cast<int>(text.size()));
}

int TextWidthIn(const PageElement& element, const std::string& font, std::string_view text) {
    if (text.empty()) return 0;
    // An empty font means the element's own style is measured, so the element must have reached
    // the page before it is asked.
    if (font.empty()) PageBatch::Send();
    return static_cast<int>(std::ceil(tueftelmond_text_width(
        element.Handle(), font.c_str(), text.data(), static_cast<int>(text.size()))));
}

std::string CssColour(TColor::Rgb colour) {
    return "rgb(" + std::to_string(colour.red) + ", " + std::to_string(colour.green) + ", " +
           std::to_string(colour.blue) + ")";
}

std::string CssFamily(const TFont& font) { return font.name + ", sans-serif"; }

std::string CssFont(const TFont& font) {
    return std::string(font.style == TFontStyle::Bold ? "bold " : "") +
           std::to_string(font.height) + "px " + CssFamily(font);
}

}  // namespace tueftelmond
