/*
 * Creates the group box's widget as a child of the parent's, and keeps the caption both here and
 * as its title.
 */
#include "platform/TGroupBox.hpp"

#include "platform/qt/QtGroupBox.hpp"
#include "platform/qt/QtNative.hpp"
#include "platform/qt/QtStyling.hpp"

namespace tueftelmond {

TGroupBox::TGroupBox(TControl& parent) : TControl(&parent, TNative::Child<QtGroupBox>(parent)) {}

void TGroupBox::SetCaption(std::string_view caption) {
    caption_ = caption;
    WidgetOf<QtGroupBox>(*this).setTitle(ToQString(caption));
}

}  // namespace tueftelmond
