#include "platform/MessageText.hpp"

namespace tueftelmond {

std::string WithLineFeeds(std::string_view message) {
    std::string text;
    text.reserve(message.size());
    for (std::size_t at = 0; at < message.size(); ++at) {
        if (message[at] != '\r') {
            text += message[at];
        } else if (at + 1 >= message.size() || message[at + 1] != '\n') {
            text += '\n';
        }
    }
    return text;
}

}  // namespace tueftelmond
