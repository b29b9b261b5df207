#pragma once

#include <QAccessible>
#include <QObject>

namespace tueftelmond {

// Qt makes a widget's accessible interface as soon as QWidget's constructor tells screen
// readers of it, while the widget is no more than a QWidget, and keeps it. A widget of our own
// classes drops that one once it is whole, so that the next question reaches the factory that
// knows its class.
inline void DropEarlyAccessible(QObject* object) {
    if (!QAccessible::isActive()) return;
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(object)));
}

}  // namespace tueftelmond
