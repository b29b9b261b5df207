/*
 * Keeps the caption, kind and click handler of a push button and passes what shows of them to its
 * native button. Presses reported by the native button and calls from the program meet in Click,
 * so both run the handler in the same way.
 */
#include "platform/TBitBtn.hpp"

#include "platform/Accelerator.hpp"
#include "platform/EventHandler.hpp"
#include "platform/NativeFactory.hpp"
#include "platform/ThemeColours.hpp"

namespace tueftelmond {

TBitBtn::TBitBtn(TControl& parent) : TControl(&parent, MakeNativeButton(NativeOf(parent))) {
    Button().SetOnPress([this] { Click(); });
}

void TBitBtn::SetCaption(std::string_view caption) {
    caption_ = caption;
    Button().SetText(caption);
    Describe();
}

const std::string& TBitBtn::Caption() const { return caption_; }

void TBitBtn::SetKind(TBitBtnKind kind) {
    kind_ = kind;
    DrawColours();
}

TBitBtnKind TBitBtn::Kind() const { return kind_; }

void TBitBtn::SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }

void TBitBtn::Click() {
    // A button with no handler set ignores the press.
    if (onClick_) RunEventHandler([this] { onClick_(this); });
}

void TBitBtn::ShowAsDefault(bool isDefault) { Button().DrawAsDefault(isDefault); }

// The constructor gives TControl a native button, which is what makes this downcast valid.
NativeButton& TBitBtn::Button() const { return static_cast<NativeButton&>(Native()); }

// The glyph's colour is chosen for the face of the moment.
void TBitBtn::DrawColours() {
    TControl::DrawColours();
    Button().SetGlyph(Glyph::Of(kind_), GlyphColourOn(kind_, SystemRgb(TSystemColor::BtnFace)));
}

void TBitBtn::Describe() {
    Button().SetAccessible(TAccessibleRole::Button, WithoutAccelerator(caption_), "");
}

}  // namespace tueftelmond
