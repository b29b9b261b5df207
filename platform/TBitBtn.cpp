#include "platform/TBitBtn.hpp"

#include "platform/EventHandler.hpp"

namespace tueftelmond {

const std::string& TBitBtn::Caption() const { return caption_; }

TBitBtnKind TBitBtn::Kind() const { return kind_; }

void TBitBtn::SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }

void TBitBtn::Click() {
    if (onClick_) RunEventHandler([this] { onClick_(this); });
}

}  // namespace tueftelmond
