#include "tests/support/ModalBoxWatcher.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>

namespace tueftelmond {

void ModalBoxWatcher::PressKey(QtMessageBox& box, int key) {
    QTest::keyClick(box.windowHandle(), static_cast<Qt::Key>(key));
}

void ModalBoxWatcher::ClickOk(QtMessageBox& box) {
    auto* ok = box.findChild<QPushButton*>();
    QTest::mouseClick(ok, Qt::LeftButton);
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
    auto* box = dynamic_cast<QtMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible() || box == answered_) return;
    answered_ = box;
    const bool active = QTest::qWaitForWindowActive(box);
    const auto* ok = box->findChild<QPushButton*>();
    boxes_.append(Box{box->windowTitle(), box->Message(), box->Type(), box->frameGeometry(),
                      QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()),
                      box->screen()->availableGeometry(), box->isModal(), active});
    closer_(*box);
}

}  // namespace tueftelmond
