/*
 * Presents a QLineEdit to screen readers, reading the field afresh at each call and keeping no
 * copy of its text. A client obtains the text or editing interface through interface_cast, then
 * works in character offsets whose end is exclusive. Deleting and inserting both go through
 * replaceText, and the field has at most one selection, at index 0.
 */
#include "platform/qt/EditAccessible.hpp"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tueftelmond {

EditAccessible::EditAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

QString EditAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) return Edit().text();
    return QAccessibleWidget::text(kind);
}

QAccessible::State EditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = Edit().isReadOnly();
    state.editable = !state.readOnly;
    state.selectableText = true;
    return state;
}

void* EditAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The casts matter: each base sits at its own place in the object, and a void* made from the
    // bare this would point at the wrong one.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    // Checked at each request, so a read-only field is not offered for editing here.
    if (type == QAccessible::EditableTextInterface && !Edit().isReadOnly()) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

void EditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
    if (selectionIndex != 0 || !Edit().hasSelectedText()) return;
    *startOffset = Edit().selectionStart();
    *endOffset = Edit().selectionEnd();
}

int EditAccessible::selectionCount() const { return Edit().hasSelectedText() ? 1 : 0; }

void EditAccessible::addSelection(int startOffset, int endOffset) {
    // The field holds a single selection, so adding one replaces the old.
    setSelection(0, startOffset, endOffset);
}

void EditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) Edit().deselect();
}

void EditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // The field wants a length, not an end: 2 to 5 selects 3 characters.
    if (selectionIndex == 0) Edit().setSelection(startOffset, endOffset - startOffset);
}

int EditAccessible::cursorPosition() const { return Edit().cursorPosition(); }

void EditAccessible::setCursorPosition(int position) { Edit().setCursorPosition(position); }

QString EditAccessible::text(int startOffset, int endOffset) const {
    // Without this check text(3, 2) would ask mid for length -1, which means the rest of the text.
    if (startOffset > endOffset) return {};
    return Edit().text().mid(startOffset, endOffset - startOffset);
}

int EditAccessible::characterCount() const { return static_cast<int>(Edit().text().size()); }

// In screen coordinates, measured from where the field's text area starts.
QRect EditAccessible::characterRect(int offset) const {
    const QLineEdit& edit = Edit();
    QStyleOptionFrame option;
    option.initFrom(&edit);
    const QRect area = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QString text = edit.text();
    // The width of the text before the offset gives the left edge; at the end of the text, mid is
    // empty and the rectangle has width 0.
    const int left = edit.fontMetrics().horizontalAdvance(text.left(offset));
    const int width = edit.fontMetrics().horizontalAdvance(text.mid(offset, 1));
    return {edit.mapToGlobal(QPoint(area.left() + left, area.top())), QSize(width, area.height())};
}

int EditAccessible::offsetAtPoint(const QPoint& point) const {
    return Edit().cursorPositionAt(Edit().mapFromGlobal(point));
}

void EditAccessible::scrollToSubstring(int startIndex, int) {
    // Moving the caret makes the field scroll to it; the end index is not used.
    Edit().setCursorPosition(startIndex);
}

// The field has one run of attributes, all of them default, over its whole text: a screen
// reader that is given a run of no length reads a value one character short.
QString EditAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void EditAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void EditAccessible::insertText(int offset, const QString& text) {
    // An empty range removes nothing, so the new text goes in before the offset.
    replaceText(offset, offset, text);
}

void EditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    if (Edit().isReadOnly() || startOffset > endOffset) return;
    // Edits a copy and sets it whole: replacing 1 to 3 of "abcd" with "x" gives "axd".
    Edit().setText(Edit().text().replace(startOffset, endOffset - startOffset, text));
}

QLineEdit& EditAccessible::Edit() const { return *static_cast<QLineEdit*>(widget()); }

}  // namespace tueftelmond
