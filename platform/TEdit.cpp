#include "platform/TEdit.hpp"

#include "platform/LiveRegion.hpp"

namespace tueftelmond {

void TEdit::SetText(std::string_view text) {
    ShowText(text);
    LiveRegion::TextSet(*this);
}

std::string TEdit::ToolTipFor(std::string_view text, int textWidth, int room) {
    return textWidth > room ? std::string(text) : std::string();
}

}  // namespace tueftelmond
