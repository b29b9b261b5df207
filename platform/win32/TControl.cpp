#include "platform/TControl.hpp"

#include "platform/win32/Dpi.hpp"
#include "platform/win32/TNative.hpp"
#include "platform/win32/Win32Text.hpp"

namespace tueftelmond {
namespace {

// A font set on a control reaches every control inside it that has none of its own.
void Inherit(const TControl& control, const FontHandle& font, TColor color) {
    for (const std::unique_ptr<TControl>& child : control.Controls()) {
        TNative& native = *NativeOf(*child);
        if (native.ownFont) continue;
        native.font = font;
        native.textColor = color;
        SendMessageW(native.window, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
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

void TControl::SetName(std::string_view name) {
    name_ = name;
    if (native_->nameAtom != 0) GlobalDeleteAtom(native_->nameAtom);
    // A global atom, so that a test tool in another process can read the name.
    native_->nameAtom = GlobalAddAtomW(Widen(name).c_str());
    SetPropW(native_->window, L"TueftelmondName",
             reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(native_->nameAtom)));
}

void TControl::SetBounds(int left, int top, int width, int height) {
    MoveWindow(native_->window, Scaled(left), Scaled(top), Scaled(width), Scaled(height), TRUE);
}

void TControl::SetFont(const TFont& font) {
    native_->font = FontOf(font);
    native_->ownFont = true;
    native_->textColor = font.color;
    SendMessageW(native_->window, WM_SETFONT, reinterpret_cast<WPARAM>(native_->font.get()), TRUE);
    Inherit(*this, native_->font, font.color);
    InvalidateRect(native_->window, nullptr, TRUE);
}

TNativeHandle TControl::Handle() const { return native_->window; }

TNative& TControl::Native() const { return *native_; }

}  // namespace tueftelmond
