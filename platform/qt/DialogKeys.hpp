#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace tueftelmond {

class QtForm;

// The keyboard of a dialog-style form, for the whole application: Enter presses the focused
// or the default button; the arrow keys step among the controls of one parent on controls
// that have no use for them; a bare accelerator letter presses its button unless the focus
// is in an edit field. Tab and Shift+Tab are Qt's own and follow the form's tab order.
//
// It filters the application's events rather than the form's because buttons consume the
// arrow keys themselves before any parent could see them.
class DialogKeys : public QObject {
public:
    explicit DialogKeys(QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool HandleKey(QtForm& form, QWidget& focus, const QKeyEvent& key);
    static void PressWithEnter(QtForm& form, QWidget& focus);
    static bool PressAccelerator(QtForm& form, const QKeyEvent& key);
    static void StepAmongSiblings(QWidget& focus, bool forward);
};

}  // namespace tueftelmond
