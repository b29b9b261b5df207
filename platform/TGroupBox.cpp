#include "platform/TGroupBox.hpp"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace tueftelmond {

TGroupBox::TGroupBox(QWidget* parent) : TControl<QGroupBox>(parent) {
    setFocusPolicy(Qt::TabFocus);
}

void TGroupBox::SetCaption(const QString& caption) { setTitle(caption); }

void TGroupBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_HasFocus;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

}  // namespace tueftelmond
