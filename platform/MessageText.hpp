#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tueftelmond {

// A message with every line break made a line feed: carriage return and line feed, a lone
// carriage return and a lone line feed each end a line.
std::string WithLineFeeds(std::string_view message);

// The message (line feeds only) broken into the lines it is shown in, none wider than the
// width as measured: at spaces, and inside a word only where the word alone is wider than the
// width. The spaces at a break are dropped; a line the message leaves empty stays.
std::vector<std::string> WrappedLines(std::string_view message, int width,
                                      const std::function<int(std::string_view)>& measure);

}  // namespace tueftelmond
