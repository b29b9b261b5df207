/*
 * Draws a group's frame through the current style and passes its announcements to a child widget.
 */
#include "platform/qt/QtGroupBox.hpp"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include "platform/qt/QtAnnouncer.hpp"

namespace tueftelmond {

// Tab reaches the group, but a mouse click does not move the focus to it.
QtGroupBox::QtGroupBox(QWidget* parent) : QtPart(parent) { setFocusPolicy(Qt::TabFocus); }

void QtGroupBox::Announce(std::string_view text) {
    if (announcer_ == nullptr) announcer_ = new QtAnnouncer(this);
    announcer_->Announce(ToQString(text));
}

void QtGroupBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // The style draws its focus mark from this flag.
    option.state &= ~QStyle::State_HasFocus;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

}  // namespace tueftelmond
