#include "platform/TPanel.hpp"

namespace tueftelmond {

TPanel::TPanel(QWidget* parent) : TControl<QLabel>(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::NoFocus);
    SetColor(clBtnFace);
}

void TPanel::SetCaption(const QString& caption) { setText(caption); }

void TPanel::SetColor(TColor color) { SetBackground(*this, color); }

}  // namespace tueftelmond
