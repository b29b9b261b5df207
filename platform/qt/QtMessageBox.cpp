#include "platform/qt/QtMessageBox.hpp"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTextEdit>
#include <algorithm>

#include "platform/qt/TopLevelWindow.hpp"

namespace tueftelmond {
namespace {

constexpr int kIconSize = 32;
constexpr int kSpacing = 12;
constexpr int kButtonWidth = 88;
// Room for the text layout's rounding, so a line measured to fit is not wrapped after all.
constexpr int kLineSlack = 4;

QString WithLineFeeds(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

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

}  // namespace

QtMessageBox::QtMessageBox(TMsgDlgType type, const QString& caption, const QString& message,
                           QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      type_(type),
      message_(WithLineFeeds(message)),
      messageView_(CreateMessageView(message_, this)),
      topLevel_(new TopLevelWindow(*this)) {
    setWindowTitle(caption);
    setAccessibleName(caption);
    setAccessibleDescription(message_);
    messageView_->setAccessibleName(caption);

    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(IconOf(type), nullptr, this).pixmap(kIconSize));
    icon->setFixedSize(kIconSize, kIconSize);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    ok->setMinimumWidth(kButtonWidth);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setHorizontalSpacing(kSpacing);
    layout->setVerticalSpacing(kSpacing);
    layout->addWidget(icon, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(messageView_, 0, 1, Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(ok, 1, 0, 1, 2, Qt::AlignHCenter);

    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, [this] { CopyToClipboard(); });

    ok->setFocus();
    FitMessageView();
}

TMsgDlgType QtMessageBox::Type() const { return type_; }

QString QtMessageBox::Message() const { return message_; }

void QtMessageBox::ShowModal() {
    setWindowModality(Qt::ApplicationModal);
    adjustSize();
    topLevel_->Centre();
    exec();
    // The window below gets the keyboard back, with its focus where it was, whether or not
    // the window system would hand it back by itself.
    if (QWidget* owner = parentWidget()) owner->window()->activateWindow();
}

// The box is modal: minimised, it would leave the window below it dead. The window manager may
// offer to minimise it all the same, so it comes straight back.
void QtMessageBox::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized)) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        activateWindow();
    }
}

// Sizes the view to its text: as wide as the widest line up to half the screen, as tall as
// the wrapped text up to most of the screen, scrolling beyond that.
void QtMessageBox::FitMessageView() {
    const QRect screenArea = screen()->availableGeometry();
    const int widthLimit = screenArea.width() / 2;
    const int heightLimit = screenArea.height() * 3 / 5;

    int widest = 0;
    for (const QString& line : message_.split(QLatin1Char('\n'))) {
        widest = std::max(widest, messageView_->fontMetrics().horizontalAdvance(line) + kLineSlack);
    }
    const int width = std::min(widest, widthLimit);
    messageView_->setLineWrapColumnOrWidth(width);
    messageView_->document()->setTextWidth(width);
    const int height = static_cast<int>(messageView_->document()->size().height() + 0.5);

    if (height > heightLimit) {
        messageView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        const int scrollBar = messageView_->verticalScrollBar()->sizeHint().width();
        messageView_->setFixedSize(width + scrollBar, heightLimit);
    } else {
        messageView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        messageView_->setFixedSize(width, std::max(height, messageView_->fontMetrics().height()));
    }
}

void QtMessageBox::CopyToClipboard() const {
    const QTextCursor selection = messageView_->textCursor();
    QString text = selection.hasSelection() ? selection.selectedText() : message_;
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    QGuiApplication::clipboard()->setText(text);
}

}  // namespace tueftelmond
