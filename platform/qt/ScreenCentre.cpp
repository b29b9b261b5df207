/*
 * Computes where a window's frame must stand to be centred in its screen's available area, and
 * moves it there.
 */
#include "platform/qt/ScreenCentre.hpp"

#include <QScreen>
#include <QWidget>

#include "platform/Centring.hpp"

namespace tueftelmond {

QPoint CentredPosition(const QWidget& window) {
    const QScreen* screen = window.screen();
    // With no screen the window's present position comes back, so CentreOnScreen leaves it in
    // place.
    if (screen == nullptr) return window.pos();
    const QRect area = screen->availableGeometry();
    const QSize outer = window.frameGeometry().size();
    const TPoint centred = CentredIn({area.left(), area.top(), area.width(), area.height()},
                                     {outer.width(), outer.height()});
    return {centred.x, centred.y};
}

void CentreOnScreen(QWidget& window) { window.move(CentredPosition(window)); }

}  // namespace tueftelmond
