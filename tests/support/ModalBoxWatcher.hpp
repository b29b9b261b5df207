#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/TMessageForm.hpp"

namespace tueftelmond {

// Message boxes are modal: the action that opens one returns only once the box is closed. The
// watcher runs an action, records every box that opens meanwhile, and closes each one the
// way a user would.
class ModalBoxWatcher : public QObject {
public:
    struct Box {
        QString caption;
        QString message;
        TMsgDlgType type;
        QRect frame;
        QRect okButton;  // in global coordinates
        QRect screen;
        bool modal;
        bool active;  // took the keyboard from the window below
    };
    // The box's window.
    using Closer = std::function<void(QWidget&)>;

    static void PressKey(QWidget& box, int key);
    static void ClickOk(QWidget& box);
    // The box whose window is open on the screen now, if any.
    static TMessageForm* OpenBox();
    // Whether the box has become the active window, with the focus in it, before a deadline.
    static bool WaitUntilActive(QWidget& box);

    explicit ModalBoxWatcher(Closer closer = [](QWidget& box) { PressKey(box, Qt::Key_Return); });

    // Runs the action, then waits until no button is still in the middle of an animated click
    // and no box is left open.
    void Run(const std::function<void()>& action);
    const QList<Box>& Boxes() const { return boxes_; }

private:
    void Look();

    Closer closer_;
    QTimer poll_;
    QPointer<QWidget> answered_;
    QList<Box> boxes_;
};

}  // namespace tueftelmond
