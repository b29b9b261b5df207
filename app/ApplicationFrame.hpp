#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/TIcon.hpp"

namespace tueftelmond {

// The name of the program's desktop entry, icon and AppStream data.
inline constexpr char kApplicationId[] = "de.tueftelmond.didoderuvod";

// The executable's file name cut at its first full stop, with every character after the
// first in lower case: "/usr/bin/DIDODERUVOD.EXE" gives "Didoderuvod". UTF-8, folders
// separated by "/".
std::string ApplicationTitle(std::string_view executablePath);

// MAINICON, the program's 32 by 32 icon, with a 64 by 64 rendering of the same design for
// title bars on dense screens.
TIcon ApplicationIcon();

// The message an escaped exception carries, or a general one for a type that carries none.
std::string MessageOf(std::exception_ptr escaped);

// The message as the error box shows it: with a final full stop, unless it is empty or ends
// in a character that sorts at or before the full stop ("!", ")", "." itself).
std::string ErrorBoxText(const std::string& message);

// Reports an exception that escaped an event handler in a modal box captioned with the
// application's title, then returns to the event loop.
void ShowErrorBox(std::exception_ptr escaped);

}  // namespace tueftelmond
