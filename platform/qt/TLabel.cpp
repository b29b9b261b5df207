/*
 * Shows a caption at the top left of a QLabel and ties the label to the control it names.
 */
#include "platform/TLabel.hpp"

#include <QLabel>

#include "platform/qt/QtNative.hpp"
#include "platform/qt/QtStyling.hpp"

namespace tueftelmond {

TLabel::TLabel(TControl& parent) : TControl(&parent, TNative::Child<QLabel>(parent)) {
    auto& label = WidgetOf<QLabel>(*this);
    label.setFocusPolicy(Qt::NoFocus);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(std::string_view caption) {
    caption_ = caption;
    WidgetOf<QLabel>(*this).setText(ToQString(caption));
}

void TLabel::SetFocusControl(TControl& control) {
    focusControl_ = &control;
    // Given a buddy, a QLabel turns an ampersand in plain text into a shortcut that focuses the
    // buddy.
    WidgetOf<QLabel>(*this).setBuddy(&WidgetOf<QWidget>(control));
    WidgetOf<QWidget>(control).setAccessibleName(ToQString(AccessibleNameOf(control)));
}

}  // namespace tueftelmond
