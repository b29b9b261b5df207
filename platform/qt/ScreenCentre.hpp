#pragma once

#include <QPoint>

class QWidget;

namespace tueftelmond {

// Where the window's frame goes to stand in the centre of its screen's available area, never
// with its top-left corner above or left of that area.
QPoint CentredPosition(const QWidget& window);

// Moves the window there.
void CentreOnScreen(QWidget& window);

}  // namespace tueftelmond
