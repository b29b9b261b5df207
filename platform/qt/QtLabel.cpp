/*
 * Sets up a label that shows its text literally and can be tied to the control it describes.
 */
#include "platform/qt/QtLabel.hpp"

namespace tueftelmond {

QtLabel::QtLabel(QWidget* parent) : QtPart(parent) {
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void QtLabel::SetText(std::string_view text) { setText(ToQString(text)); }

void QtLabel::SetLabelled(NativeControl& labelled) { setBuddy(&dynamic_cast<QWidget&>(labelled)); }

}  // namespace tueftelmond
