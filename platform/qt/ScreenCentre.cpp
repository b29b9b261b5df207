#include "platform/qt/ScreenCentre.hpp"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tueftelmond {

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QSize outer = window.frameGeometry().size();
    const int left = area.left() + std::max(0, (area.width() - outer.width()) / 2);
    const int top = area.top() + std::max(0, (area.height() - outer.height()) / 2);
    window.move(left, top);
}

}  // namespace tueftelmond
