#include "platform/qt/QtForm.hpp"

#include <QApplication>
#include <QCloseEvent>

#include "platform/qt/QtButton.hpp"
#include "platform/qt/TopLevelWindow.hpp"

namespace tueftelmond {

QtForm::QtForm() : QWidget(nullptr, Qt::Window), topLevel_(new TopLevelWindow(*this)) {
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
        topLevel_->Centre();
        if (QWidget* first = FirstTabStop()) first->setFocus(Qt::OtherFocusReason);
        ShowDefaultButtonFrame();
    }
    QWidget::setVisible(visible);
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
