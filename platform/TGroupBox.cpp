#include "platform/TGroupBox.hpp"

namespace tueftelmond {

const std::string& TGroupBox::Caption() const { return caption_; }

}  // namespace tueftelmond
