/*
 * Shows a message in a modal dialog with an icon, a text view and an OK button. The constructor
 * creates the parts and ends with LayOut, which measures them, lets LayOutMessageBox work out the
 * geometry and applies it, so the size is fixed before ShowModal centres the box and blocks in
 * exec. Keys come in through HandleKey, which closes the box, copies the text or leaves the key to
 * the control.
 */
#include "platform/qt/QtMessageBox.hpp"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>

#include "platform/MessageBoxKeys.hpp"
#include "platform/MessageBoxLayout.hpp"
#include "platform/qt/DropEarlyAccessible.hpp"
#include "platform/qt/QtStyling.hpp"
#include "platform/qt/TopLevelWindow.hpp"

namespace tueftelmond {
namespace {

// The view is set up so that its document measures exactly what the layout needs: wrapping counts
// in pixels and no margin adds to the width or height. Words too long for a line are broken
// anywhere, since there is no horizontal scroll bar to reach their ends.
QTextEdit* CreateMessageView(const QString& message, QWidget* parent) {
    auto* view = new QTextEdit(parent);
    view->setReadOnly(true);
    view->setTextInteractionFlags(Qt::TextSelectableByMouse);
    view->setFocusPolicy(Qt::NoFocus);
    view->setFrameShape(QFrame::NoFrame);
    view->setLineWrapMode(QTextEdit::FixedPixelWidth);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->viewport()->setAutoFillBackground(false);
    view->document()->setDocumentMargin(0);
    view->setPlainText(message);
    return view;
}

QStyle::StandardPixmap IconOf(TMsgDlgType type) {
    return type == TMsgDlgType::mtError ? QStyle::SP_MessageBoxCritical
                                        : QStyle::SP_MessageBoxInformation;
}

QRect ToQRect(const TRect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }

}  // namespace

// Message() reads message_ while messageView_ is being initialised, so message_ must be declared
// before messageView_ in the class; members are initialised in the order of their declaration, not
// of this list.
QtMessageBox::QtMessageBox(TMsgDlgType type, const QString& caption, const std::string& message,
                           QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      type_(type),
      message_(message),
      messageView_(CreateMessageView(Message(), this)),
      icon_(new QLabel(this)),
      ok_(new QPushButton(QStringLiteral("OK"), this)),
      topLevel_(new TopLevelWindow(*this)) {
    DropEarlyAccessible(this);
    setWindowTitle(caption);
    setAccessibleName(caption);
    setAccessibleDescription(ToQString(TMessageForm::DescriptionOf(type, message)));
    messageView_->setAccessibleName(caption);
    icon_->setAccessibleName(ToQString(TMessageForm::IconMeaningOf(type)));

    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    ok_->setFocus();
    // Comes last because it measures the finished message view and button.
    LayOut();
}

TMsgDlgType QtMessageBox::Type() const { return type_; }

QString QtMessageBox::Message() const { return ToQString(message_); }

QAccessible::Role QtMessageBox::AccessibleRole() const {
    return TMessageForm::RoleOf(type_) == TMessageRole::Alert ? QAccessible::AlertMessage
                                                              : QAccessible::Dialog;
}

void QtMessageBox::ShowModal() {
    setWindowModality(Qt::ApplicationModal);
    topLevel_->Centre();
    exec();
    // The window below gets the keyboard back, with its focus where it was, whether or not
    // the window system would hand it back by itself.
    if (QWidget* owner = parentWidget()) owner->window()->activateWindow();
}

// Returns true when the box has used up the key, and false when the focused control should still
// get it.
bool QtMessageBox::HandleKey(const TKeyEvent& key) {
    switch (MessageBoxKeys::Handle(key)) {
        case TMessageBoxAction::Close:
            accept();
            return true;
        case TMessageBoxAction::Copy:
            CopyToClipboard();
            return true;
        case TMessageBoxAction::ToControl:
            return false;
    }
    return false;
}

// The box is modal: minimised, it would leave the window below it dead. The window manager may
// offer to minimise it all the same, so it comes straight back.
void QtMessageBox::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized)) {
        // Clears the minimised bit alone, so other states such as maximised stay. The state change
        // this causes no longer has the bit set, which ends the recursion.
        setWindowState(windowState() & ~Qt::WindowMinimized);
        activateWindow();
    }
}

// Measures the message and the button and puts everything where the box's rules say.
void QtMessageBox::LayOut() {
    const QFontMetrics font = messageView_->fontMetrics();
    TMessageMetrics metrics;
    metrics.lineWidth = [font](std::string_view line) {
        return font.horizontalAdvance(ToQString(line));
    };
    // Measuring really rewraps the view, so after the layout has tried its widths the view may be
    // left at any of them.
    metrics.wrappedHeight = [this](int width) { return WrapAt(width); };
    metrics.lineHeight = font.height();
    metrics.scrollBarWidth = messageView_->verticalScrollBar()->sizeHint().width();
    metrics.button = {ok_->sizeHint().width(), ok_->sizeHint().height()};
    const QRect area = screen()->availableGeometry();
    const TMessageBoxGeometry box =
        LayOutMessageBox(message_, metrics, {area.x(), area.y(), area.width(), area.height()}, 1.0);

    // Wraps once more at the final width, leaving room for the scroll bar: a text 400 wide with a
    // bar of 15 wraps at 385, and without a bar at 400.
    WrapAt(box.text.width - (box.scrolls ? metrics.scrollBarWidth : 0));
    messageView_->setVerticalScrollBarPolicy(box.scrolls ? Qt::ScrollBarAlwaysOn
                                                         : Qt::ScrollBarAlwaysOff);
    messageView_->setGeometry(ToQRect(box.text));
    icon_->setGeometry(ToQRect(box.icon));
    icon_->setPixmap(style()->standardIcon(IconOf(type_), nullptr, this).pixmap(box.icon.width));
    ok_->setGeometry(ToQRect(box.button));
    setFixedSize(box.client.width, box.client.height);
}

// The view wraps its text at the width; returns the height of the wrapped text.
int QtMessageBox::WrapAt(int width) {
    messageView_->setLineWrapColumnOrWidth(width);
    messageView_->document()->setTextWidth(width);
    // Rounds to the nearest pixel: 41.6 becomes 42, 41.4 becomes 41.
    return static_cast<int>(messageView_->document()->size().height() + 0.5);
}

void QtMessageBox::CopyToClipboard() const {
    const QTextCursor selection = messageView_->textCursor();
    // A selection wins over the whole message. Qt separates the paragraphs of a selected text with
    // U+2029 instead of line feeds, so two selected lines would otherwise reach the clipboard
    // without a line feed between them.
    QString text = selection.hasSelection() ? selection.selectedText() : Message();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    QGuiApplication::clipboard()->setText(text);
}

}  // namespace tueftelmond
