#include "platform/TextCase.hpp"

#include "platform/web/WebElement.hpp"

namespace tueftelmond {

std::string LowerCase(std::string_view text) {
    return JsText(text).call<std::string>("toLowerCase");
}

}  // namespace tueftelmond
