/*
 * Runs a test action while a timer looks for modal message boxes, because the action may be stuck
 * in a box's own event loop, where timers still fire. Each tick calls Look, which gets the current
 * box from OpenBox, waits for it to become active, records it and passes it to the closer. Once
 * the action returns, Run keeps polling until no modal widget and no pressed button remains, then
 * stops the timer.
 */
#include "tests/support/ModalBoxWatcher.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>

#include "platform/qt/QtNative.hpp"

namespace tueftelmond {

void ModalBoxWatcher::PressKey(QWidget& box, int key) {
    QTest::keyClick(box.windowHandle(), static_cast<Qt::Key>(key));
}

void ModalBoxWatcher::ClickOk(QWidget& box) {
    auto* ok = box.findChild<QPushButton*>();
    QTest::mouseClick(ok, Qt::LeftButton);
}

TMessageForm* ModalBoxWatcher::OpenBox() {
    const QWidget* modal = QApplication::activeModalWidget();
    // With no modal widget, modal is null and equals no box's address, so isVisible is not
    // reached.
    for (TMessageForm* box : TMessageForm::OpenBoxes()) {
        if (&WidgetOf(*box) == modal && modal->isVisible()) return box;
    }
    return nullptr;
}

// The window system may call the box active before Qt's widgets have followed: until then
// keys still reach the focus of the window below.
bool ModalBoxWatcher::WaitUntilActive(QWidget& box) {
    return QTest::qWaitFor([&box] {
        const QWidget* focus = QApplication::focusWidget();
        return QApplication::activeWindow() == &box && focus != nullptr && focus->window() == &box;
    });
}

ModalBoxWatcher::ModalBoxWatcher(Closer closer) : closer_(std::move(closer)) {
    poll_.setInterval(5);
    connect(&poll_, &QTimer::timeout, this, [this] { Look(); });
}

void ModalBoxWatcher::Run(const std::function<void()>& action) {
    poll_.start();
    action();
    // A box opened through an animated click appears only after the action has returned; the
    // button stays down until then.
    const bool settled = QTest::qWaitFor([] {
        const QList<QWidget*> widgets = QApplication::allWidgets();
        return QApplication::activeModalWidget() == nullptr &&
               std::none_of(widgets.begin(), widgets.end(), [](const QWidget* widget) {
                   const auto* button = qobject_cast<const QAbstractButton*>(widget);
                   return button != nullptr && button->isDown();
               });
    });
    poll_.stop();
    QVERIFY2(settled, "a click or a box was still pending");
}

void ModalBoxWatcher::Look() {
    const TMessageForm* form = OpenBox();
    if (form == nullptr) return;
    QWidget& box = WidgetOf(*form);
    // A box can outlast its closer by several ticks; this keeps it from being recorded and closed
    // twice. The QPointer clears itself when the widget is destroyed, so a later box at the same
    // address still counts as new.
    if (&box == answered_) return;
    answered_ = &box;
    const bool active = WaitUntilActive(box);
    const auto* ok = box.findChild<QPushButton*>();
    // Taken before the closer runs, while the box is still on screen.
    boxes_.append(Box{box.windowTitle(), QString::fromStdString(form->Message()), form->Type(),
                      box.frameGeometry(), QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()),
                      box.screen()->availableGeometry(), box.isModal(), active});
    closer_(box);
}

}  // namespace tueftelmond
