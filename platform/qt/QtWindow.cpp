#include "platform/qt/QtWindow.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QWindow>
#include <algorithm>
#include <array>

#include "platform/Centring.hpp"
#include "platform/qt/DropEarlyAccessible.hpp"
#include "platform/qt/TopLevelWindow.hpp"

namespace tueftelmond {
namespace {

Qt::WindowFlags FlagsOf(TWindowKind kind) {
    return kind == TWindowKind::Box ? Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                                    : Qt::Window;
}

// What a window that refuses input does not get.
constexpr std::array kInput{QEvent::KeyPress,           QEvent::KeyRelease,
                            QEvent::ShortcutOverride,   QEvent::MouseButtonPress,
                            QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                            QEvent::MouseMove,          QEvent::Wheel,
                            QEvent::ContextMenu,        QEvent::TouchBegin,
                            QEvent::TouchUpdate,        QEvent::TouchEnd};

}  // namespace

QtWindow::QtWindow(TWindowKind kind, NativeWindowEvents& events)
    : QtPart(nullptr, FlagsOf(kind)), events_(events), topLevel_(new TopLevelWindow(*this)) {
    if (kind == TWindowKind::Box) setWindowModality(Qt::ApplicationModal);
    DropEarlyAccessible(this);
    // Only a move onto a part counts: a part that the layer frees gives its focus to nothing,
    // and by then the layer is past hearing of it.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (Inside(now)) events_.FocusChanged();
    });
    const QScreen* shownOn = screen();
    connect(shownOn, &QScreen::availableGeometryChanged, this,
            [this] { events_.WorkAreaChanged(); });
    connect(shownOn, &QScreen::logicalDotsPerInchChanged, this,
            [this] { events_.WorkAreaChanged(); });
}

// QWidget's destructor moves the focus away from the children it frees; by then this is no
// longer a QtWindow to report from.
QtWindow::~QtWindow() { disconnect(focusWatch_); }

// Refused, not disabled: Qt would grey the whole window out.
void QtWindow::SetEnabled(bool enabled) {
    if (refusesInput_ == !enabled) return;
    refusesInput_ = !enabled;
    if (refusesInput_) {
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
    }
}

// The window is made for the question, so that the frame is known as far as the platform knows
// it before a window manager has framed the window.
TSize QtWindow::OuterSize() const {
    winId();
    const QSize frame = frameGeometry().size() - geometry().size();
    return {width() + frame.width(), height() + frame.height()};
}

// Before the window manager has framed the window Qt knows no frame; a window placed in the
// middle of its work area without it is placed there again with it, once X11 tells the frame.
void QtWindow::MoveTo(TPoint place) {
    if (!isVisible() && place == CentredIn(WorkArea(), OuterSize())) topLevel_->CentreOnceFramed();
    move(place.x, place.y);
}

// Only the window system hears of the owner, which keeps the box above it: as the box's parent
// the owner would make the box's window anew each time and could free the box's widget.
void QtWindow::SetOwner(NativeWindow& owner) {
    owner_ = &dynamic_cast<QWidget&>(owner);
    winId();
    windowHandle()->setTransientParent(owner_->windowHandle());
}

void QtWindow::Show() {
    show();
    activateWindow();
}

// The owner gets the keyboard back, whether or not the window system would hand it back by
// itself.
void QtWindow::Hide() {
    hide();
    if (owner_.isNull()) return;
    owner_->activateWindow();
    owner_ = nullptr;
}

void QtWindow::Restore() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    activateWindow();
}

void QtWindow::RunModal() {
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
}

void QtWindow::EndModal() {
    if (modalLoop_ != nullptr) modalLoop_->exit();
}

bool QtWindow::eventFilter(QObject* watched, QEvent* event) {
    return refusesInput_ && std::ranges::find(kInput, event->type()) != kInput.end() &&
           Inside(watched);
}

bool QtWindow::event(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowBlocked || type == QEvent::WindowUnblocked) {
        blocked_ = type == QEvent::WindowBlocked;
    } else if (type == QEvent::ApplicationPaletteChange) {
        events_.ThemeChanged();
    }
    return QtPart::event(event);
}

void QtWindow::changeEvent(QEvent* event) {
    QtPart::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            events_.Activated();
        } else {
            events_.Deactivated();
        }
    } else if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        events_.Minimised();
    }
}

void QtWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    events_.CloseRequested();
}

bool QtWindow::Inside(const QObject* object) const {
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget != nullptr && widget->window() == this;
}

}  // namespace tueftelmond
