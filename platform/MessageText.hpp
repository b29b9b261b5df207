#pragma once

#include <string>
#include <string_view>

namespace tueftelmond {

// A message with every line break made a line feed: carriage return and line feed, a lone
// carriage return and a lone line feed each end a line.
std::string WithLineFeeds(std::string_view message);

}  // namespace tueftelmond
