/*
 * Hands an announcement over with its byte length, since a string_view need not end in a zero.
 */
#include "platform/web/WebGroupBox.hpp"

extern "C" void tueftelmond_announce(const char* text, int length);

namespace tueftelmond {

void WebGroupBox::Announce(std::string_view text) {
    tueftelmond_announce(text.data(), static_cast<int>(text.size()));
}

}  // namespace tueftelmond
