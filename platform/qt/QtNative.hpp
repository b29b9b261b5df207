#pragma once

#include <QWidget>

#include "platform/TControl.hpp"
#include "platform/TMessageForm.hpp"

namespace tueftelmond {

// The widget behind a control or a box, as the type the backend made it: the one way from the
// layer to Qt, for the backend's tests.
template <class Widget = QWidget>
Widget& WidgetOf(const TControl& control) {
    return dynamic_cast<Widget&>(NativeOf(control));
}

template <class Widget = QWidget>
Widget& WidgetOf(const TMessageForm& box) {
    return dynamic_cast<Widget&>(NativeOf(box));
}

}  // namespace tueftelmond
