/*
 * Draws a raised, centred, plain-text label that takes no focus by mouse or Tab, and adds a dotted
 * rectangle while it has the focus.
 */
#include "platform/qt/QtPanel.hpp"

#include <QPainter>

#include "platform/qt/DropEarlyAccessible.hpp"

namespace tueftelmond {

QtPanel::QtPanel(QWidget* parent) : QtPart(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    DropEarlyAccessible(this);
}

void QtPanel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    // A one-pixel pen draws drawRect's right and bottom edges one pixel further out, hence the
    // extra 1.
    painter.drawRect(rect().adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
}

}  // namespace tueftelmond
