#include "platform/qt/TopLevelWindow.hpp"

#include <QEvent>
#include <QWidget>

#include "platform/qt/X11Placement.hpp"

namespace tueftelmond {

TopLevelWindow::TopLevelWindow(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
}

void TopLevelWindow::CentreOnceFramed() { centreWithFrame_ = true; }

// The window manager adds its frame only after the window is mapped, when the first centring
// could not count it; once the frame is there, the window manager is asked to centre the
// window with it. Qt gives an empty caption a text of its own, and gives it again whenever the
// caption is set.
bool TopLevelWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) return false;
    switch (event->type()) {
        case QEvent::WindowActivate:
        case QEvent::Move:
            if (centreWithFrame_) centreWithFrame_ = !CentreFramedWindowOnX11(window_);
            break;
        case QEvent::Show:
        case QEvent::WindowTitleChange:
            ShowCaptionAsGivenOnX11(window_);
            break;
        default:
            break;
    }
    return false;
}

}  // namespace tueftelmond
