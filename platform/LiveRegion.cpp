/*
 * Collects the live groups in which a field's text was set and announces each once, so that
 * several changes in one event handler make one announcement. TextSet records the group, and
 * RunEventHandler calls AnnounceChanges once the handler has ended. The list holds plain pointers,
 * so a group must be taken out with Forget before it is destroyed.
 */
#include "platform/LiveRegion.hpp"

#include <algorithm>
#include <vector>

#include "platform/TEdit.hpp"
#include "platform/TGroupBox.hpp"
#include "platform/TLabel.hpp"

namespace tueftelmond {
namespace {

std::vector<TGroupBox*>& ChangedGroups() {
    static std::vector<TGroupBox*> groups;
    return groups;
}

std::string FieldName(const TControl& field) {
    const TLabel* label = TLabel::LabelOf(field);
    return label != nullptr ? label->SpokenCaption() : std::string();
}

}  // namespace

void LiveRegion::TextSet(const TControl& field) {
    auto* group = dynamic_cast<TGroupBox*>(field.Parent());
    if (group == nullptr || !group->Live()) return;
    std::vector<TGroupBox*>& groups = ChangedGroups();
    if (std::find(groups.begin(), groups.end(), group) == groups.end()) groups.push_back(group);
}

void LiveRegion::AnnounceChanges() {
    // Emptied before the loop, so that a text set while announcing is recorded for the next round
    // and does not change the list being walked.
    const std::vector<TGroupBox*> groups = std::move(ChangedGroups());
    ChangedGroups().clear();
    for (TGroupBox* group : groups) group->Announce(AnnouncementOf(*group));
}

void LiveRegion::Forget(const TGroupBox& group) { std::erase(ChangedGroups(), &group); }

std::string LiveRegion::AnnouncementOf(const TGroupBox& group) {
    std::string announcement = group.Caption() + ":";
    // The edit fields directly in the group are all read out, changed or not, as in "Size: Width
    // 5, Height 7".
    const char* separator = " ";
    for (const auto& control : group.Controls()) {
        const auto* field = dynamic_cast<const TEdit*>(control.get());
        if (field == nullptr) continue;
        announcement += separator + FieldName(*field) + " " + field->Text();
        separator = ", ";
    }
    return announcement;
}

}  // namespace tueftelmond
