#include "platform/qt/QtGroupBox.hpp"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace tueftelmond {

QtGroupBox::QtGroupBox(QWidget* parent) : QGroupBox(parent) { setFocusPolicy(Qt::TabFocus); }

void QtGroupBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_HasFocus;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

}  // namespace tueftelmond
