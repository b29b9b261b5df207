#pragma once

#include <emscripten/val.h>

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/TColor.hpp"
#include "platform/TGeometry.hpp"

namespace tueftelmond {

emscripten::val Document();
emscripten::val CreateElement(const char* tag);
emscripten::val CreateSvgElement(const char* tag);

// A JavaScript string of the UTF-8 text.
emscripten::val JsText(std::string_view text);

// A title bar's close button: no tab stop, as on the desktop, and named for screen readers.
emscripten::val CloseCross();

// Sets a CSS property given in pixels, such as "left" or "width".
void SetPixels(emscripten::val& element, const char* property, int pixels);
void SetStyle(emscripten::val& element, const char* property, const std::string& value);
// Sets left, top, width and height.
void SetPixelBounds(emscripten::val& element, const TRect& bounds);

// The browser's viewport is the page's screen: windows and boxes are centred in it.
TRect ViewportRect();
// Places the element, at the size it is rendered, in the middle of the viewport.
void CentreInViewport(emscripten::val& element);
// Calls the listener whenever the viewport changes (a phone turned, the browser's window
// resized, the page zoomed, a phone's keyboard shown or hidden), for as long as the element,
// a window or a box, is in the page.
void FollowViewport(const emscripten::val& element, std::function<void()> listener);
// After the viewport has changed: the element stays where it is while it still fits in the
// viewport, and is centred in it otherwise.
void KeepInViewport(emscripten::val& element);

// The bytes in base64, for a data: address.
std::string Base64(std::span<const unsigned char> bytes);

// "rgb(r, g, b)", as CSS reads it.
std::string CssColour(TColor::Rgb colour);
// The colour CSS names by `cssColour` (a system colour such as "ButtonFace") under the page's
// colour scheme now, as it shows over `below` where it is not opaque.
TColor::Rgb MeasuredColour(const char* cssColour, TColor::Rgb below = {255, 255, 255});

}  // namespace tueftelmond
