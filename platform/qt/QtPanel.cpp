#include "platform/qt/QtPanel.hpp"

namespace tueftelmond {

QtPanel::QtPanel(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::NoFocus);
}

}  // namespace tueftelmond
