#include "platform/qt/RoleAccessible.hpp"

#include <QVariant>
#include <QWidget>

namespace tueftelmond {

RoleAccessible::RoleAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

QAccessible::Role RoleAccessible::role() const {
    const QVariant role = widget()->property(kRoleProperty);
    return role.isValid() ? ToQt(static_cast<TAccessibleRole>(role.toInt()))
                          : QAccessibleWidget::role();
}

QAccessible::Role RoleAccessible::ToQt(TAccessibleRole role) {
    switch (role) {
        case TAccessibleRole::Window:
            return QAccessible::Window;
        case TAccessibleRole::Dialog:
            return QAccessible::Dialog;
        case TAccessibleRole::Alert:
            return QAccessible::AlertMessage;
        case TAccessibleRole::Heading:
            return QAccessible::Heading;
        case TAccessibleRole::Grouping:
            return QAccessible::Grouping;
        case TAccessibleRole::Label:
            return QAccessible::StaticText;
        case TAccessibleRole::Text:
        case TAccessibleRole::Message:
            return QAccessible::EditableText;
        case TAccessibleRole::Button:
            return QAccessible::Button;
        case TAccessibleRole::Icon:
            return QAccessible::Graphic;
    }
    return QAccessible::NoRole;
}

}  // namespace tueftelmond
