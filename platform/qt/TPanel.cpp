/*
 * Shows a caption and a background colour on a Qt widget made under the parent control, starting
 * in clBtnFace and remembering the caption beside the widget's text.
 */
#include "platform/TPanel.hpp"

#include "platform/qt/QtNative.hpp"
#include "platform/qt/QtPanel.hpp"
#include "platform/qt/QtStyling.hpp"

namespace tueftelmond {

TPanel::TPanel(TControl& parent) : TControl(&parent, TNative::Child<QtPanel>(parent)) {
    SetColor(clBtnFace);
}

void TPanel::SetCaption(std::string_view caption) {
    caption_ = caption;
    WidgetOf<QtPanel>(*this).setText(ToQString(caption));
}

void TPanel::SetColor(TColor color) { SetBackground(WidgetOf<QtPanel>(*this), color); }

}  // namespace tueftelmond
