#include "platform/qt/QtEdit.hpp"

#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <limits>

namespace tueftelmond {
namespace {

// Characters removed plus characters inserted between two texts: what the undo history
// records for the edit that turned one into the other.
qsizetype ChangedCharacters(const QString& before, const QString& after) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    return (before.size() - prefix - suffix) + (after.size() - prefix - suffix);
}

}  // namespace

QtEdit::QtEdit(QWidget* parent) : QtPart(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // The field takes text of any length; QLineEdit would cut it at 32,767 characters.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        CountChange(text);
        if (onEdited_) onEdited_();
    });
}

// QLineEdit leaves the caret, and so the view, at the end of a text it is given; a number
// whose sign and leading digits are scrolled out of sight reads as another number.
void QtEdit::SetText(std::string_view text) {
    setText(ToQString(text));
    setCursorPosition(0);
}

int QtEdit::TextRoom() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this).width();
}

// The history is trimmed between edits, never while QLineEdit is in the middle of one.
void QtEdit::keyPressEvent(QKeyEvent* event) {
    KeepUndoWithinBudget();
    QLineEdit::keyPressEvent(event);
}

void QtEdit::focusOutEvent(QFocusEvent* event) {
    KeepUndoWithinBudget();
    QLineEdit::focusOutEvent(event);
}

void QtEdit::CountChange(const QString& changed) {
    undoEntries_ += ChangedCharacters(countedText_, changed);
    countedText_ = changed;
}

// Setting the text drops QLineEdit's whole history; text, cursor and selection stay as they
// were, so the user sees nothing but an undo that reaches back less far.
void QtEdit::KeepUndoWithinBudget() {
    if (undoEntries_ <= kUndoBudget) return;
    const int cursor = cursorPosition();
    const int selectionFrom = selectionStart();
    const int selectionLength = static_cast<int>(selectedText().size());
    setText(text());
    if (selectionFrom < 0) {
        setCursorPosition(cursor);
    } else if (cursor == selectionFrom) {
        setSelection(selectionFrom + selectionLength, -selectionLength);
    } else {
        setSelection(selectionFrom, selectionLength);
    }
    undoEntries_ = 0;
}

}  // namespace tueftelmond
