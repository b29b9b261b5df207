/*
 * Sends a group box's announcement text to a QtAnnouncer kept among the group's child objects.
 */
#include "platform/TGroupBox.hpp"
#include "platform/qt/QtAnnouncer.hpp"
#include "platform/qt/QtGroupBox.hpp"
#include "platform/qt/QtNative.hpp"
#include "platform/qt/QtStyling.hpp"

namespace tueftelmond {
namespace {

// Made with the group's first announcement.
QtAnnouncer& AnnouncerOf(QtGroupBox& group) {
    // The child list serves as the record, so later announcements reuse the announcer found here.
    for (QObject* child : group.children()) {
        if (auto* announcer = dynamic_cast<QtAnnouncer*>(child)) return *announcer;
    }
    return *new QtAnnouncer(&group);
}

}  // namespace

void TGroupBox::Announce(const std::string& text) {
    AnnouncerOf(WidgetOf<QtGroupBox>(*this)).Announce(ToQString(text));
}

}  // namespace tueftelmond
