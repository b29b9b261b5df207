#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <functional>

#include "platform/qt/QtMessageBox.hpp"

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
    using Closer = std::function<void(QtMessageBox&)>;

    static void PressKey(QtMessageBox& box, int key);
    static void ClickOk(QtMessageBox& box);

    explicit ModalBoxWatcher(Closer closer = [](QtMessageBox& box) {
        PressKey(box, Qt::Key_Return);
    });

    // Runs the action, then waits until no button is still in the middle of an animated click
    // and no box is left open.
    void Run(const std::function<void()>& action);
    const QList<Box>& Boxes() const { return boxes_; }

private:
    void Look();

    Closer closer_;
    QTimer poll_;
    QPointer<QtMessageBox> answered_;
    QList<Box> boxes_;
};

}  // namespace tueftelmond
