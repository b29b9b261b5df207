#include "platform/TLabel.hpp"

namespace tueftelmond {

const std::string& TLabel::Caption() const { return caption_; }

}  // namespace tueftelmond
