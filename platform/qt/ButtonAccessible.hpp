#pragma once

#include <QAccessibleWidget>

namespace tueftelmond {

class QtButton;

// What a screen reader learns of a button: its caption, whether it is the default one, the
// press it can do and, as the key binding of that press, the accelerator that presses it. Qt's
// own interface takes the key binding from Qt's shortcut, which the form's rules replace.
class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(QtButton* button);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QtButton& Button() const;
};

}  // namespace tueftelmond
