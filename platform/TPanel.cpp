#include "platform/TPanel.hpp"

namespace tueftelmond {

const std::string& TPanel::Caption() const { return caption_; }

}  // namespace tueftelmond
