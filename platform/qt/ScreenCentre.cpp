#include "platform/qt/ScreenCentre.hpp"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tueftelmond {

QPoint CentredPosition(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return window.pos();
    const QRect area = screen->availableGeometry();
    const QSize outer = window.frameGeometry().size();
    return {area.left() + std::max(0, (area.width() - outer.width()) / 2),
            area.top() + std::max(0, (area.height() - outer.height()) / 2)};
}

void CentreOnScreen(QWidget& window) { window.move(CentredPosition(window)); }

}  // namespace tueftelmond
