#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/TControl.hpp"
#include "platform/TMessageForm.hpp"

namespace tueftelmond {

class QtMessageBox;

// A control's widget. Child widgets belong to their parent widget, as Qt has it; only a
// top-level window is held here, and goes when its control goes.
struct TNative {
    QPointer<QWidget> widget;
    std::unique_ptr<QWidget> window;

    // A window that has an owner of its own, as a message box has, may have gone with its
    // owner already.
    ~TNative() {
        if (widget.isNull()) static_cast<void>(window.release());
    }

    template <class Widget>
    static std::unique_ptr<TNative> Child(TControl& parent);
    template <class Widget>
    static std::unique_ptr<TNative> TopLevel() {
        auto native = std::make_unique<TNative>();
        native->window = std::make_unique<Widget>();
        native->widget = native->window.get();
        return native;
    }
};

// The widget behind a control, as the type the control's backend made it. The one way from a
// control to Qt, for the backend and for its tests.
template <class Widget>
Widget& WidgetOf(const TControl& control) {
    return *static_cast<Widget*>(static_cast<QWidget*>(control.Handle()));
}

// The dialog behind a message box.
QtMessageBox& BoxOf(const TMessageForm& box);

template <class Widget>
std::unique_ptr<TNative> TNative::Child(TControl& parent) {
    auto native = std::make_unique<TNative>();
    native->widget = new Widget(&WidgetOf<QWidget>(parent));
    return native;
}

}  // namespace tueftelmond
