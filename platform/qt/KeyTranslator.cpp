/*
 * Catches key presses bound for the focused widget, offers them to the QtWindow around it as
 * neutral key events and carries out the answer. eventFilter hands a press to Obey, which asks
 * KeyDown and then lets Qt deliver the key, swallows it or sends an arrow key in its place. The
 * kKeys table serves both directions of the translation, so the order of its rows matters to
 * ToQtKey.
 */
#include "platform/qt/KeyTranslator.hpp"

#include <QApplication>
#include <QKeyEvent>

#include "platform/qt/QtWindow.hpp"

namespace tueftelmond {
namespace {

struct KeyPair {
    Qt::Key qt;
    TKey key;
};

// Shift+Tab comes as Backtab; keypad Enter as Enter.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Tab, TKey::Tab},       {Qt::Key_Backtab, TKey::Tab},
    {Qt::Key_Return, TKey::Enter},  {Qt::Key_Enter, TKey::Enter},
    {Qt::Key_Escape, TKey::Escape}, {Qt::Key_Space, TKey::Space},
    {Qt::Key_Left, TKey::Left},     {Qt::Key_Right, TKey::Right},
    {Qt::Key_Up, TKey::Up},         {Qt::Key_Down, TKey::Down},
    {Qt::Key_PageUp, TKey::PageUp}, {Qt::Key_PageDown, TKey::PageDown},
    {Qt::Key_Home, TKey::Home},     {Qt::Key_End, TKey::End},
};

TKey KeyOf(int key) {
    for (const KeyPair& pair : kKeys) {
        if (pair.qt == key) return pair.key;
    }
    return TKey::Other;
}

// Qt names a letter key by its upper-case letter, whatever Shift and Caps Lock make of it.
char LetterOf(int key) {
    // Key_C lies two past Key_A and gives 'C'. A key outside both ranges, such as F1, gives 0 for
    // no letter.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<char>('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<char>('0' + (key - Qt::Key_0));
    return 0;
}

// The focused edit field gets the key it stands for, with the same modifiers.
bool Deliver(QWidget& focus, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // sendEvent runs the application's event filters too, so the arrow passes through eventFilter
    // again before the field sees it. KeyDown must answer ToControl for it to arrive; a second
    // ToControlAsLeft would recurse without end.
    QKeyEvent instead(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(&focus, &instead);
    return true;
}

bool Obey(QtWindow& window, QWidget& focus, const QKeyEvent& key) {
    switch (window.KeyDown(KeyTranslator::ToKeyEvent(key))) {
        case TKeyOutcome::ToControl:
            return false;
        case TKeyOutcome::Taken:
            return true;
        case TKeyOutcome::ToControlAsLeft:
            return Deliver(focus, Qt::Key_Left, key.modifiers());
        case TKeyOutcome::ToControlAsRight:
            return Deliver(focus, Qt::Key_Right, key.modifiers());
    }
    return false;
}

}  // namespace

KeyTranslator::KeyTranslator(QObject* parent) : QObject(parent) {}

bool KeyTranslator::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    // A key that the focus widget ignores travels on to its parents; act on it only once.
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || watched != focus) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    // With the focus in another kind of window, such as a QDialog, the cast gives null and Qt
    // handles the key as usual.
    auto* window = dynamic_cast<QtWindow*>(focus->window());
    return window != nullptr && Obey(*window, *focus, key);
}

Qt::Key KeyTranslator::ToQtKey(const TKeyEvent& key) {
    if (key.key == TKey::Tab && key.shift.shift) return Qt::Key_Backtab;
    // The first match wins: TKey::Enter gives Key_Return, not Key_Enter, because Return stands
    // earlier in kKeys.
    for (const KeyPair& pair : kKeys) {
        if (pair.key == key.key && key.key != TKey::Other) return pair.qt;
    }
    if (key.letter >= 'A' && key.letter <= 'Z') return Qt::Key(Qt::Key_A + (key.letter - 'A'));
    if (key.letter >= '0' && key.letter <= '9') return Qt::Key(Qt::Key_0 + (key.letter - '0'));
    return Qt::Key_unknown;
}

TKeyEvent KeyTranslator::ToKeyEvent(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers();
    // Backtab counts as Tab with Shift even if the modifier flag is missing, so ToQtKey can turn
    // it back into Backtab.
    return {KeyOf(key.key()), LetterOf(key.key()),
            TShiftState{held.testFlag(Qt::ShiftModifier) || key.key() == Qt::Key_Backtab,
                        held.testFlag(Qt::ControlModifier), held.testFlag(Qt::AltModifier)}};
}

}  // namespace tueftelmond
