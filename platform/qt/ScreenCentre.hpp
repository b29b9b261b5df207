#pragma once

class QWidget;

namespace tueftelmond {

// Moves a window that is about to be shown to the centre of its screen's available area,
// never with its top-left corner above or left of that area.
void CentreOnScreen(QWidget& window);

}  // namespace tueftelmond
