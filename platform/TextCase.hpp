#pragma once

#include <string>
#include <string_view>

namespace tueftelmond {

// The UTF-8 text in lower case by the window system's own rules, for every script it knows.
std::string LowerCase(std::string_view text);

}  // namespace tueftelmond
