/*
 * Wraps a native one-line field and keeps its tooltip and spoken name. The text itself lives in
 * the native part alone; only the read-only flag is kept here as well. Edits reported by the
 * native part and texts set by the program both end in the tooltip check, but SetText also tells
 * LiveRegion.
 */
#include "platform/TEdit.hpp"

#include "platform/LiveRegion.hpp"
#include "platform/NativeFactory.hpp"
#include "platform/TLabel.hpp"

namespace tueftelmond {

TEdit::TEdit(TControl& parent) : TControl(&parent, MakeNativeEdit(NativeOf(parent))) {
    Field().SetOnEdited([this] { ShowWholeTextWhereItDoesNotFit(); });
}

std::string TEdit::Text() const { return Field().Text(); }

void TEdit::SetText(std::string_view text) {
    Field().SetText(text);
    ShowWholeTextWhereItDoesNotFit();
    LiveRegion::TextSet(*this);
}

void TEdit::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    Field().SetReadOnly(readOnly);
}

bool TEdit::ReadOnly() const { return readOnly_; }

void TEdit::SetFocus() {
    TControl::SetFocus();
    Field().SelectAll();
}

std::string TEdit::ToolTipFor(std::string_view text, int textWidth, int room) {
    // A text exactly as wide as the room still fits: 80 in 80 gives no tooltip, 81 in 80 gives the
    // whole text.
    return textWidth > room ? std::string(text) : std::string();
}

NativeEdit& TEdit::Field() const { return static_cast<NativeEdit&>(Native()); }

void TEdit::ShowWholeTextWhereItDoesNotFit() {
    const std::string text = Text();
    Field().SetToolTip(ToolTipFor(text, Field().TextWidth(text), Field().TextRoom()));
}

// Named by its label, after the caption of its group.
void TEdit::Describe() {
    const TLabel* label = TLabel::LabelOf(*this);
    Field().SetAccessible(TAccessibleRole::Text,
                          label != nullptr ? label->AccessibleNameOf(*this) : std::string(), "");
}

}  // namespace tueftelmond
