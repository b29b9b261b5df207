#include "platform/qt/RoleAccessible.hpp"

#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <array>
#include <utility>

namespace tueftelmond {
namespace {

// Every role of the layer's in Qt's words. A message is editable text, read only as its state
// says, which a screen reader lets the user walk through and select.
constexpr std::array<std::pair<TAccessibleRole, QAccessible::Role>, 10> kRoles{{
    {TAccessibleRole::Window, QAccessible::Window},
    {TAccessibleRole::Dialog, QAccessible::Dialog},
    {TAccessibleRole::Alert, QAccessible::AlertMessage},
    {TAccessibleRole::Heading, QAccessible::Heading},
    {TAccessibleRole::Grouping, QAccessible::Grouping},
    {TAccessibleRole::Label, QAccessible::StaticText},
    {TAccessibleRole::Text, QAccessible::EditableText},
    {TAccessibleRole::Message, QAccessible::EditableText},
    {TAccessibleRole::Button, QAccessible::Button},
    {TAccessibleRole::Icon, QAccessible::Graphic},
}};

QAccessible::Role ToQt(TAccessibleRole role) {
    return std::ranges::find(kRoles, role, &std::pair<TAccessibleRole, QAccessible::Role>::first)
        ->second;
}

}  // namespace

RoleAccessible::RoleAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

QAccessible::Role RoleAccessible::role() const {
    const QVariant role = widget()->property(kRoleProperty);
    return role.isValid() ? ToQt(static_cast<TAccessibleRole>(role.toInt()))
                          : QAccessibleWidget::role();
}

}  // namespace tueftelmond
