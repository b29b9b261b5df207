#include "platform/TGroupBox.hpp"

namespace tueftelmond {

// Nothing to hand it to: MSAA has no announcement. The live regions Windows 8 brought belong
// to UI Automation, which this backend does not speak. A screen-reader user hears the outputs
// as the focus reaches them, each with its value.
void TGroupBox::Announce(const std::string&) {}

}  // namespace tueftelmond
