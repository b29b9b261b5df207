#include "platform/TControl.hpp"

#include "platform/qt/QtStyling.hpp"
#include "platform/qt/TNative.hpp"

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

TNativeHandle TControl::Handle() const { return native_->widget.data(); }

TNative& TControl::Native() const { return *native_; }

}  // namespace tueftelmond
