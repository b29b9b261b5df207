#include "platform/TEdit.hpp"

namespace tueftelmond {

std::string TEdit::ToolTipFor(std::string_view text, int textWidth, int room) {
    return textWidth > room ? std::string(text) : std::string();
}

}  // namespace tueftelmond
