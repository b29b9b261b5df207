#include "platform/TGroupBox.hpp"

#include "platform/LiveRegion.hpp"

namespace tueftelmond {

TGroupBox::~TGroupBox() { LiveRegion::Forget(*this); }

const std::string& TGroupBox::Caption() const { return caption_; }

void TGroupBox::SetLive(bool live) { live_ = live; }

bool TGroupBox::Live() const { return live_; }

}  // namespace tueftelmond
