#pragma once

#include <emscripten/val.h>

#include <functional>
#include <string>
#include <string_view>

#include "platform/TColor.hpp"
#include "platform/TFont.hpp"
#include "platform/TGeometry.hpp"

namespace tueftelmond {

emscripten::val Document();
emscripten::val CreateElement(const char* tag, const char* className = nullptr);

// A JavaScript string of the UTF-8 text.
emscripten::val JsText(std::string_view text);

// Sets a CSS property given in pixels, such as "left" or "width".
void SetPixels(emscripten::val& element, const char* property, int pixels);
void SetStyle(emscripten::val& element, const char* property, const std::string& value);

// The browser's viewport is the page's screen: windows and boxes stand in it.
TRect ViewportRect();
// What happens to the page that its windows and boxes follow: the viewport changes (a phone
// turned, the browser's window resized, the page zoomed, a phone's keyboard shown or hidden),
// the colour scheme changes, the browser's window gains or loses the keyboard.
enum class TPageEvent { ViewportChanged, ThemeChanged, Activated, Deactivated };
// Calls the listener on every such event for as long as the element, a window or a box, is
// in the page.
void Follow(const emscripten::val& element, TPageEvent event, std::function<void()> listener);
// Tells the windows and boxes in the page that the colour scheme has changed.
void TellWindowsOfTheme();

// How wide the text is drawn in the element's font, in CSS pixels, rounded up.
int TextWidthIn(const emscripten::val& element, std::string_view text);
// A computed length such as "3px" in whole pixels; 0 for "auto" and the like.
int CssPixels(const emscripten::val& length);
// The padding and border around the element's content, across and down.
TSize FrameOf(const emscripten::val& element);

// "rgb(r, g, b)", as CSS reads it.
std::string CssColour(TColor::Rgb colour);

}  // namespace tueftelmond
