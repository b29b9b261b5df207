#pragma once

#include <QString>

#include "platform/TControl.hpp"

class QWidget;

namespace tueftelmond {

// The layer keeps its controls' names to itself; the widget tests find a control's widget by
// the control's name, and the control of a widget, inside a form.
QWidget* WidgetNamed(const TControl& root, const QString& name);
// The name of the control, inside the root or the root itself, whose widget it is; "" for none.
QString NameOfWidget(const TControl& root, const QWidget* widget);

}  // namespace tueftelmond
