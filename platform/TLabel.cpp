#include "platform/TLabel.hpp"

namespace tueftelmond {

TLabel::TLabel(QWidget* parent) : TControl<QLabel>(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(const QString& caption) { setText(caption); }

}  // namespace tueftelmond
