/*
 * Keeps the caption and live flag of a group and drives its native frame. The flag is only stored
 * here: Announce passes its text to the native part without looking at it.
 */
#include "platform/TGroupBox.hpp"

#include "platform/LiveRegion.hpp"
#include "platform/NativeFactory.hpp"

namespace tueftelmond {

TGroupBox::TGroupBox(TControl& parent) : TControl(&parent, MakeNativeGroupBox(NativeOf(parent))) {}

// This runs before the base destructor frees the children and the native part, so LiveRegion hears
// of it first.
TGroupBox::~TGroupBox() { LiveRegion::Forget(*this); }

// The fields inside are named after the group too.
void TGroupBox::SetCaption(std::string_view caption) {
    caption_ = caption;
    Native().SetText(caption);
    Refresh();
}

const std::string& TGroupBox::Caption() const { return caption_; }

void TGroupBox::SetLive(bool live) { live_ = live; }

bool TGroupBox::Live() const { return live_; }

void TGroupBox::Announce(const std::string& text) {
    static_cast<NativeGroupBox&>(Native()).Announce(text);
}

void TGroupBox::Describe() { Native().SetAccessible(TAccessibleRole::Grouping, caption_, ""); }

}  // namespace tueftelmond
