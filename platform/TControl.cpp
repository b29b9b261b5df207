/*
 * Keeps the tree of controls and, beside each control, the native part it drives. A setter stores
 * its value here and passes it on to the native part. Fonts and theme changes travel down the tree
 * through ApplyFont and Refresh, while Font and Form look the other way, up the parent links.
 */
#include "platform/TControl.hpp"

#include "platform/TForm.hpp"
#include "platform/ThemeColours.hpp"

namespace tueftelmond {

TControl::TControl(TControl* parent, std::unique_ptr<NativeControl> native)
    : native_(std::move(native)), parent_(parent) {}

// The children's native parts go before the control's own.
TControl::~TControl() { controls_.clear(); }

TControl* TControl::Parent() const { return parent_; }

const std::vector<std::unique_ptr<TControl>>& TControl::Controls() const { return controls_; }

// Null when the topmost control is not a form, so callers test the result.
TForm* TControl::Form() const {
    const TControl* root = this;
    while (root->parent_ != nullptr) root = root->parent_;
    return dynamic_cast<TForm*>(const_cast<TControl*>(root));
}

void TControl::SetName(std::string_view name) {
    name_ = name;
    native_->SetName(name);
}

const std::string& TControl::Name() const { return name_; }

void TControl::SetBounds(int left, int top, int width, int height) {
    bounds_ = {left, top, width, height};
    native_->SetBounds(bounds_);
}

const TRect& TControl::Bounds() const { return bounds_; }

void TControl::SetFont(const TFont& font) {
    font_ = font;
    ApplyFont();
    // The text colour comes from the font, so the colours are drawn again here, for the children
    // that inherit it too.
    Refresh();
}

const TFont* TControl::Font() const {
    if (font_) return &*font_;
    return parent_ != nullptr ? parent_->Font() : nullptr;
}

void TControl::ApplyFont() {
    if (const TFont* font = Font()) native_->SetFont(*font);
    for (const std::unique_ptr<TControl>& child : controls_) {
        // A child with a font of its own keeps it, and so does everything below that child, since
        // the walk stops there.
        if (!child->font_) child->ApplyFont();
    }
}

bool TControl::Focused() const { return native_->HasFocus(); }

bool TControl::CanFocus() const { return native_->CanFocus(); }

void TControl::SetFocus() {
    native_->SetFocus();
    if (TForm* form = Form()) form->FocusChanged();
}

void TControl::Refresh() {
    DrawColours();
    Describe();
    for (const std::unique_ptr<TControl>& child : controls_) child->Refresh();
}

TColor::Rgb TControl::TextColour() const {
    const TFont* font = Font();
    const TColor text = font != nullptr ? font->color : clWindowText;
    return TextColourOn(ResolvedRgb(text), SystemRgb(TSystemColor::BtnFace));
}

void TControl::DrawColours() { native_->SetColours(TextColour(), std::nullopt); }

NativeControl& TControl::Native() const { return *native_; }

NativeControl& NativeOf(const TControl& control) { return *control.native_; }

}  // namespace tueftelmond
