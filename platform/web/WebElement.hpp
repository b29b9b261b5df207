#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/TColor.hpp"
#include "platform/TFont.hpp"
#include "platform/TGeometry.hpp"
#include "platform/web/PageElement.hpp"

namespace tueftelmond {

// A text the page handed over, freed once copied; none for null.
std::string TakenText(char* text);
// Two whole numbers the page handed over in one.
TSize Unpaired(int pair);

// The browser's viewport is the page's screen: windows and boxes stand in it.
TRect ViewportRect();
// What happens to the page that its windows and boxes follow: the viewport changes (a phone
// turned, the browser's window resized, the page zoomed, a phone's keyboard shown or hidden),
// the colour scheme changes, the browser's window gains or loses the keyboard.
enum class TPageEvent { ViewportChanged, ThemeChanged, Activated, Deactivated };
// Calls the listener on every such event for as long as the window, or box, is in the page.
void Follow(const PageElement& window, TPageEvent event, std::function<void()> listener);
// Tells the windows and boxes in the page that the colour scheme has changed.
void TellWindowsOfTheme();
// The title of the page's tab.
void SetPageTitle(std::string_view text);

// How wide the text is drawn in the font (as CSS writes it; the element's own where empty), in
// CSS pixels, rounded up.
int TextWidthIn(const PageElement& element, const std::string& font, std::string_view text);

// "rgb(r, g, b)", as CSS reads it.
std::string CssColour(TColor::Rgb colour);
// "Arial, sans-serif": the font's family, and the page's own where the system lacks it.
std::string CssFamily(const TFont& font);
// "bold 12px Arial, sans-serif", as CSS and a canvas read it.
std::string CssFont(const TFont& font);

}  // namespace tueftelmond
