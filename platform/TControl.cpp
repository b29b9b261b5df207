#include "platform/TControl.hpp"

namespace tueftelmond {

TControl* TControl::Parent() const { return parent_; }

const std::vector<std::unique_ptr<TControl>>& TControl::Controls() const { return controls_; }

const std::string& TControl::Name() const { return name_; }

}  // namespace tueftelmond
