#pragma once

#include <string>
#include <string_view>

namespace tueftelmond {

// The layer speaks UTF-8; Windows' "W" functions take UTF-16. Every crossing goes through
// these two.
std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

}  // namespace tueftelmond
