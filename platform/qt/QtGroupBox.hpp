#pragma once

#include <QGroupBox>

#include "platform/NativeGroupBox.hpp"
#include "platform/qt/QtPart.hpp"

namespace tueftelmond {

class QtAnnouncer;

// A group's frame: a stop for the keyboard that never draws a focus mark, and where the
// group's announcements come from.
class QtGroupBox : public QtPart<QGroupBox, NativeGroupBox> {
public:
    explicit QtGroupBox(QWidget* parent);

    void SetText(std::string_view text) override { setTitle(ToQString(text)); }
    void Announce(std::string_view text) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Made with the group's first announcement; Qt frees it with the group.
    QtAnnouncer* announcer_ = nullptr;
};

}  // namespace tueftelmond
