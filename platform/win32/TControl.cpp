#include "platform/TControl.hpp"

#include "platform/win32/DesignLayout.hpp"
#include "platform/win32/Dpi.hpp"
#include "platform/win32/TNative.hpp"

namespace tueftelmond {
namespace {

// A font set on a control reaches every control inside it that has none of its own.
void Inherit(const TControl& control, const FontHandle& font, TColor color) {
    for (const std::unique_ptr<TControl>& child : control.Controls()) {
        TNative& native = NativeOf(*child);
        if (native.designFont) continue;
        native.textColor = color;
        ApplyFont(native, font);
        Inherit(*child, font, color);
    }
}

}  // namespace

TControl::TControl(TControl* parent, std::unique_ptr<TNative> native)
    : native_(std::move(native)), parent_(parent) {
    native_->control = this;
}

// The top-level window goes first, while every control of it still exists; the child
// windows go with it.
TControl::~TControl() {
    if (parent_ == nullptr && IsWindow(native_->window)) DestroyWindow(native_->window);
}

void TControl::SetName(std::string_view name) { name_ = name; }

void TControl::SetBounds(int left, int top, int width, int height) {
    native_->designBounds = RECT{left, top, left + width, top + height};
    PlaceAtDpi(*native_);
}

void TControl::SetFont(const TFont& font) {
    native_->designFont = font;
    native_->textColor = font.color;
    ApplyFont(*native_, FontOf(font, DpiOf(native_->window)));
    Inherit(*this, native_->font, font.color);
    InvalidateRect(native_->window, nullptr, TRUE);
}

bool TControl::Focused() const { return GetFocus() == native_->window; }

bool TControl::CanFocus() const {
    return IsWindowVisible(native_->window) && IsWindowEnabled(native_->window);
}

// As in a dialog, a field the focus is moved to has its whole text selected.
void TControl::SetFocus() {
    ::SetFocus(native_->window);
    if (TakesTyping()) SendMessageW(native_->window, EM_SETSEL, 0, -1);
    const TNative* topLevel = NativeOf(GetAncestor(native_->window, GA_ROOT));
    if (topLevel != nullptr && topLevel->noteFocus) topLevel->noteFocus();
}

TNative& TControl::Native() const { return *native_; }

TNative& NativeOf(const TControl& control) { return *control.native_; }

}  // namespace tueftelmond
