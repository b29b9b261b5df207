#include "platform/qt/DialogKeys.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

#include "platform/qt/QtButton.hpp"
#include "platform/qt/QtForm.hpp"
#include "platform/qt/QtGroupBox.hpp"
#include "platform/qt/QtPanel.hpp"

namespace tueftelmond {
namespace {

constexpr Qt::KeyboardModifiers kShiftCtrlAlt =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

// Labels are drawn on their parent and are no stop for the arrow keys; everything else is.
bool IsControl(const QWidget& widget) {
    return dynamic_cast<const QLineEdit*>(&widget) != nullptr ||
           dynamic_cast<const QtButton*>(&widget) != nullptr ||
           dynamic_cast<const QtGroupBox*>(&widget) != nullptr ||
           dynamic_cast<const QtPanel*>(&widget) != nullptr;
}

bool TakesTypedCharacters(const QWidget& widget) {
    return dynamic_cast<const QLineEdit*>(&widget) != nullptr;
}

bool IsArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

}  // namespace

DialogKeys::DialogKeys(QObject* parent) : QObject(parent) {}

bool DialogKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    // A key that the focus widget ignores travels on to its parents; act on it only once.
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || watched != focus) return false;
    auto* form = dynamic_cast<QtForm*>(focus->window());
    if (form == nullptr) return false;
    return HandleKey(*form, *focus, *static_cast<QKeyEvent*>(event));
}

bool DialogKeys::HandleKey(QtForm& form, QWidget& focus, const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers() & kShiftCtrlAlt;
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        // Taken even with a modifier held, which presses nothing: a button drawn as default
        // would otherwise press itself.
        if (held == Qt::NoModifier) PressWithEnter(form, focus);
        return true;
    }
    if (IsArrow(key.key()) && !TakesTypedCharacters(focus)) {
        if (!(held & Qt::AltModifier)) {
            StepAmongSiblings(focus, key.key() == Qt::Key_Right || key.key() == Qt::Key_Down);
        }
        return true;
    }
    if ((held & ~Qt::ShiftModifier) == Qt::NoModifier && !TakesTypedCharacters(focus)) {
        return PressAccelerator(form, key);
    }
    return false;
}

void DialogKeys::PressWithEnter(QtForm& form, QWidget& focus) {
    QtButton* button = dynamic_cast<QtButton*>(&focus);
    if (button == nullptr) button = form.DefaultButton();
    if (button != nullptr && button->isEnabled()) button->click();
}

bool DialogKeys::PressAccelerator(QtForm& form, const QKeyEvent& key) {
    const QKeySequence withAlt(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key.key())));
    for (QtButton* button : form.findChildren<QtButton*>()) {
        if (button->isEnabled() && button->isVisible() &&
            QKeySequence::mnemonic(button->text()) == withAlt) {
            button->animateClick();
            return true;
        }
    }
    return false;
}

// Walks the form's focus chain, which holds every widget in tab order, keeping only the
// controls that share the focus widget's parent. Tab stops do not matter here.
void DialogKeys::StepAmongSiblings(QWidget& focus, bool forward) {
    QWidget* const parent = focus.parentWidget();
    QWidget* candidate = &focus;
    do {
        candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate->parentWidget() == parent && IsControl(*candidate) &&
            candidate->isEnabled() && candidate->isVisible()) {
            candidate->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    } while (candidate != &focus);
}

}  // namespace tueftelmond
