#pragma once

#include <QWidget>

namespace tueftelmond {

// Where a live group's announcements come from: a notification with no room on the screen.
// Qt 6.4 gives AT-SPI no announcement of its own, and Orca reads a notification as it shows.
class QtAnnouncer : public QWidget {
public:
    explicit QtAnnouncer(QWidget* group);

    void Announce(const QString& text);
};

}  // namespace tueftelmond
