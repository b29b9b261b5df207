/*
 * Describes a QtButton to screen readers by asking the live button at each call, so no copy can go
 * stale. QAccessibleWidget's own answers are extended with the default and pressed flags and a
 * press action.
 */
#include "platform/qt/ButtonAccessible.hpp"

#include "platform/qt/QtButton.hpp"

namespace tueftelmond {

ButtonAccessible::ButtonAccessible(QtButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

QAccessible::State ButtonAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.defaultButton = Button().isDefault();
    state.pressed = Button().isDown();
    return state;
}

QStringList ButtonAccessible::actionNames() const {
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
}

void ButtonAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        Button().click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList ButtonAccessible::keyBindingsForAction(const QString& actionName) const {
    // Actions other than the press list no key here, and neither does a press without an
    // accelerator.
    if (actionName != pressAction() || Button().Accelerator().isEmpty()) return {};
    return {Button().Accelerator().toString()};
}

// The cast holds because the constructor takes nothing but a QtButton.
QtButton& ButtonAccessible::Button() const { return *static_cast<QtButton*>(widget()); }

}  // namespace tueftelmond
