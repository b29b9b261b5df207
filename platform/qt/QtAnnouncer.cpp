#include "platform/qt/QtAnnouncer.hpp"

#include <QAccessible>

#include "platform/qt/DropEarlyAccessible.hpp"

namespace tueftelmond {

QtAnnouncer::QtAnnouncer(QWidget* group) : QWidget(group) {
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    DropEarlyAccessible(this);
    show();
}

// Shown again, to screen readers only, with the text as its name.
void QtAnnouncer::Announce(const QString& text) {
    setAccessibleName(text);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace tueftelmond
