#include "platform/TLabel.hpp"

#include "platform/TGroupBox.hpp"

namespace tueftelmond {

const std::string& TLabel::Caption() const { return caption_; }

std::string TLabel::SpokenCaption() const {
    std::string spoken = caption_;
    if (spoken.ends_with(':')) spoken.pop_back();
    return spoken;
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
        if (label != nullptr && label->focusControl_ == &control) return label;
    }
    return nullptr;
}

}  // namespace tueftelmond
