/*
 * Passes the text as a pointer and byte length to an external C function, then hands the returned
 * buffer to TakenText, which copies and frees it.
 */
#include "platform/TextCase.hpp"

#include "platform/web/WebElement.hpp"

extern "C" char* tueftelmond_lower_case(const char* text, int length);

namespace tueftelmond {

std::string LowerCase(std::string_view text) {
    return TakenText(tueftelmond_lower_case(text.data(), static_cast<int>(text.size())));
}

}  // namespace tueftelmond
