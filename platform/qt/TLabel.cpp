#include "platform/TLabel.hpp"

#include <QLabel>

#include "platform/TGroupBox.hpp"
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
    WidgetOf<QLabel>(*this).setBuddy(&WidgetOf<QWidget>(control));
    std::string name = caption_;
    if (name.ends_with(':')) name.pop_back();
    if (const auto* group = dynamic_cast<const TGroupBox*>(control.Parent())) {
        name = group->Caption() + ", " + name;
    }
    WidgetOf<QWidget>(control).setAccessibleName(ToQString(name));
}

}  // namespace tueftelmond
