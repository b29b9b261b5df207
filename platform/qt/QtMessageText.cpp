#include "platform/qt/QtMessageText.hpp"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QWheelEvent>

namespace tueftelmond {
namespace {

// One notch of a wheel, in eighths of a degree.
constexpr int kNotch = 120;

}  // namespace

QtMessageText::QtMessageText(QWidget* parent) : QtPart(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::ClickFocus);
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    document()->setDocumentMargin(0);
}

// Laid out to its end at once: Qt lays a long text out bit by bit as the event loop runs, and
// until then scrolls no further than it has got.
void QtMessageText::SetText(std::string_view text) {
    setPlainText(ToQString(text));
    FixLineHeight();
    document()->documentLayout()->blockBoundingRect(document()->lastBlock());
}

void QtMessageText::SetFont(const TFont& font) {
    QtPart::SetFont(font);
    FixLineHeight();
}

std::string QtMessageText::SelectedText() const {
    QString selected = textCursor().selectedText();
    selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return selected.toStdString();
}

void QtMessageText::wheelEvent(QWheelEvent* event) {
    event->accept();
    turned_ += event->angleDelta().y();
    const int notches = turned_ / kNotch;
    turned_ -= notches * kNotch;
    if (notches != 0 && onWheel_) onWheel_(notches);
}

// The layer counts the text's height in whole lines of LineHeight; the document's own line
// height, taken from the font's ascent and descent, can be a fraction of a pixel more.
void QtMessageText::FixLineHeight() {
    QTextBlockFormat format;
    format.setLineHeight(LineHeight(), QTextBlockFormat::FixedHeight);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(format);
}

}  // namespace tueftelmond
