#include "tests/support/ModalBoxWatcher.hpp"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace tueftelmond {

void ModalBoxWatcher::PressKey(TMessageForm& box, int key) {
    QTest::keyClick(box.windowHandle(), static_cast<Qt::Key>(key));
}

void ModalBoxWatcher::ClickOk(TMessageForm& box) {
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
    // A box opened through an animated click appears only after the action has returned.
    QTest::qWait(150);
    poll_.stop();
}

void ModalBoxWatcher::Look() {
    auto* box = dynamic_cast<TMessageForm*>(QApplication::activeModalWidget());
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
