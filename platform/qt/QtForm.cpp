#include "platform/qt/QtForm.hpp"

#include <QApplication>
#include <QCloseEvent>

#include "platform/qt/QtButton.hpp"
#include "platform/qt/ScreenCentre.hpp"

namespace tueftelmond {

QtForm::QtForm() : QWidget(nullptr, Qt::Window) {
    focusWatch_ =
        connect(qApp, &QApplication::focusChanged, this, [this] { ShowDefaultButtonFrame(); });
}

// QWidget's destructor moves the focus away from the children it deletes; by then this is no
// longer a QtForm to update.
QtForm::~QtForm() { disconnect(focusWatch_); }

void QtForm::SetOnClosed(std::function<void()> handler) { onClosed_ = std::move(handler); }

QtButton* QtForm::DefaultButton() const {
    for (QtButton* button : findChildren<QtButton*>()) {
        if (button->Kind() == TBitBtnKind::bkOK) return button;
    }
    return nullptr;
}

QWidget* QtForm::FirstTabStop() const {
    for (QWidget* widget = nextInFocusChain(); widget != this;
         widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && !widget->isHidden()) {
            return widget;
        }
    }
    return nullptr;
}

void QtForm::setVisible(bool visible) {
    if (visible && !shownBefore_) {
        shownBefore_ = true;
        create();
        CentreOnScreen(*this);
        awaitingFrame_ = frameGeometry().size() == size();
        if (QWidget* first = FirstTabStop()) first->setFocus(Qt::OtherFocusReason);
        ShowDefaultButtonFrame();
    }
    QWidget::setVisible(visible);
}

// Most window managers add their frame only after the window is mapped, so the first
// centring cannot count it. Centre again, once, as soon as the frame is known, which on a busy
// machine may be after the window is active; stop waiting once the user takes the window by
// its frame, since a window manager that adds none leaves nothing to wait for.
bool QtForm::event(QEvent* event) {
    if (awaitingFrame_) {
        if (frameGeometry().size() != size()) {
            awaitingFrame_ = false;
            CentreOnScreen(*this);
        } else if (event->type() == QEvent::NonClientAreaMouseButtonPress) {
            awaitingFrame_ = false;
        }
    }
    return QWidget::event(event);
}

void QtForm::closeEvent(QCloseEvent* event) {
    event->accept();
    if (onClosed_) onClosed_();
}

// Enter presses the focused button, or the default button when no button has the focus; the
// frame that marks the button Enter would press follows the same rule.
void QtForm::ShowDefaultButtonFrame() {
    auto* focusedButton = dynamic_cast<QtButton*>(focusWidget());
    const QtButton* pressedByEnter = focusedButton != nullptr ? focusedButton : DefaultButton();
    for (QtButton* button : findChildren<QtButton*>()) button->setDefault(button == pressedByEnter);
}

}  // namespace tueftelmond
