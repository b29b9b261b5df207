#include "platform/TForm.hpp"

#include <QApplication>
#include <QCloseEvent>

#include "platform/ScreenCentre.hpp"
#include "platform/TApplication.hpp"
#include "platform/TBitBtn.hpp"

namespace tueftelmond {

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    SetColor(clBtnFace);
    focusWatch_ =
        connect(qApp, &QApplication::focusChanged, this, [this] { ShowDefaultButtonFrame(); });
}

// QWidget's destructor moves the focus away from the children it deletes; by then this is no
// longer a TForm to update.
TForm::~TForm() { disconnect(focusWatch_); }

void TForm::SetCaption(const QString& caption) { setWindowTitle(caption); }

void TForm::SetClientSize(int width, int height) { setFixedSize(width, height); }

void TForm::SetFont(const TFont& font) { font.ApplyTo(*this); }

void TForm::SetColor(TColor color) { SetBackground(*this, color); }

void TForm::SetTabOrder(std::initializer_list<QWidget*> chain) {
    QWidget* previous = nullptr;
    for (QWidget* widget : chain) {
        if (previous != nullptr) setTabOrder(previous, widget);
        previous = widget;
    }
}

TBitBtn* TForm::DefaultButton() const {
    for (TBitBtn* button : findChildren<TBitBtn*>()) {
        if (button->Kind() == TBitBtnKind::bkOK) return button;
    }
    return nullptr;
}

QWidget* TForm::FirstTabStop() const {
    for (QWidget* widget = nextInFocusChain(); widget != this;
         widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && !widget->isHidden()) {
            return widget;
        }
    }
    return nullptr;
}

void TForm::setVisible(bool visible) {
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
// centring cannot count it. Centre again, once, as soon as the frame is known, and give up
// waiting for one when the window is first activated.
bool TForm::event(QEvent* event) {
    if (awaitingFrame_) {
        if (frameGeometry().size() != size()) {
            awaitingFrame_ = false;
            CentreOnScreen(*this);
        } else if (event->type() == QEvent::WindowActivate) {
            awaitingFrame_ = false;
        }
    }
    return QWidget::event(event);
}

void TForm::closeEvent(QCloseEvent* event) {
    event->accept();
    TApplication* application = TApplication::Instance();
    if (application != nullptr && application->MainForm() == this) application->Terminate();
}

// Enter presses the focused button, or the default button when no button has the focus; the
// frame that marks the button Enter would press follows the same rule.
void TForm::ShowDefaultButtonFrame() {
    const auto* focusedButton = dynamic_cast<const TBitBtn*>(focusWidget());
    const TBitBtn* pressedByEnter = focusedButton != nullptr ? focusedButton : DefaultButton();
    for (TBitBtn* button : findChildren<TBitBtn*>()) button->setDefault(button == pressedByEnter);
}

}  // namespace tueftelmond
