/*
 * Shows a static caption and lends it as the spoken name to another control. SetFocusControl
 * stores the link on the label's side, and LabelOf finds it again from the control's side, as
 * TEdit does when it describes itself.
 */
#include "platform/TLabel.hpp"

#include "platform/NativeFactory.hpp"
#include "platform/TGroupBox.hpp"

namespace tueftelmond {

TLabel::TLabel(TControl& parent) : TControl(&parent, MakeNativeLabel(NativeOf(parent))) {}

void TLabel::SetCaption(std::string_view caption) {
    caption_ = caption;
    Native().SetText(caption);
    Describe();
}

const std::string& TLabel::Caption() const { return caption_; }

std::string TLabel::SpokenCaption() const {
    std::string spoken = caption_;
    // Only one colon goes: "Zahl::" becomes "Zahl:". An empty caption fails the test, so pop_back
    // never meets an empty string.
    if (spoken.ends_with(':')) spoken.pop_back();
    return spoken;
}

// The control is named by the label from now on.
void TLabel::SetFocusControl(TControl& control) {
    focusControl_ = &control;
    NativeOf(control).SetLabel(Native());
    // The link must be stored before this, because the control looks its label up while it
    // refreshes.
    control.Refresh();
}

std::string TLabel::AccessibleNameOf(const TControl& control) const {
    std::string name = SpokenCaption();
    if (const auto* group = dynamic_cast<const TGroupBox*>(control.Parent())) {
        name = group->Caption() + ", " + name;
    }
    return name;
}

const TLabel* TLabel::LabelOf(const TControl& control) {
    if (control.Parent() == nullptr) return nullptr;
    for (const auto& sibling : control.Parent()->Controls()) {
        const auto* label = dynamic_cast<const TLabel*>(sibling.get());
        // If two sibling labels name the same control, the one created first wins.
        if (label != nullptr && label->focusControl_ == &control) return label;
    }
    return nullptr;
}

void TLabel::Describe() { Native().SetAccessible(TAccessibleRole::Label, caption_, ""); }

}  // namespace tueftelmond
