#pragma once

#include <QAccessibleWidget>

#include "platform/TAccessibleRole.hpp"

namespace tueftelmond {

// What a screen reader learns of a part whose Qt class says nothing of its role, a window or
// a heading: the role the layer gave it, in Qt's words.
class RoleAccessible : public QAccessibleWidget {
public:
    // Where a part keeps the role the layer gave it.
    static constexpr char kRoleProperty[] = "tueftelmondRole";

    explicit RoleAccessible(QWidget* widget);

    QAccessible::Role role() const override;
};

}  // namespace tueftelmond
