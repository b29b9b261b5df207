#include "platform/TControl.hpp"

#include "platform/qt/QtNative.hpp"
#include "platform/qt/QtStyling.hpp"

namespace tueftelmond {

TControl::TControl(TControl* parent, std::unique_ptr<TNative> native)
    : native_(std::move(native)), parent_(parent) {}

// The window goes first, while every control of it still exists; the children's widgets go
// with it.
TControl::~TControl() { native_->window.reset(); }

void TControl::SetName(std::string_view name) {
    name_ = name;
    native_->widget->setObjectName(QString::fromUtf8(name.data(), std::ssize(name)));
}

void TControl::SetBounds(int left, int top, int width, int height) {
    native_->widget->setGeometry(left, top, width, height);
}

void TControl::SetFont(const TFont& font) { ApplyFont(*native_->widget, font); }

// The control its window gives the keyboard to whenever the window is active: a box opened
// over the window leaves it so.
bool TControl::Focused() const {
    const QWidget& widget = *native_->widget;
    return widget.window()->focusWidget() == &widget;
}

bool TControl::CanFocus() const {
    const QWidget& widget = *native_->widget;
    return widget.isEnabled() && widget.isVisibleTo(widget.window());
}

// As Tab moves it: a field then selects its text, and styles draw their focus marks.
void TControl::SetFocus() { native_->widget->setFocus(Qt::TabFocusReason); }

TNativeHandle TControl::Handle() const { return native_->widget.data(); }

TNative& TControl::Native() const { return *native_; }

}  // namespace tueftelmond
