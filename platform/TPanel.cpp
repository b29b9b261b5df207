/*
 * Passes a panel's caption and colour on to its native widget, keeping both so that DrawColours
 * and Describe can work from the stored values at any later call.
 */
#include "platform/TPanel.hpp"

#include "platform/NativeFactory.hpp"
#include "platform/ThemeColours.hpp"

namespace tueftelmond {

TPanel::TPanel(TControl& parent) : TControl(&parent, MakeNativePanel(NativeOf(parent))) {}

void TPanel::SetCaption(std::string_view caption) {
    // Stored first because Describe reads caption_.
    caption_ = caption;
    Native().SetText(caption);
    Describe();
}

const std::string& TPanel::Caption() const { return caption_; }

void TPanel::SetColor(TColor color) {
    color_ = color;
    DrawColours();
}

void TPanel::DrawColours() { Native().SetColours(TextColour(), ResolvedRgb(color_)); }

// A panel heads its form.
void TPanel::Describe() { Native().SetAccessible(TAccessibleRole::Heading, caption_, ""); }

}  // namespace tueftelmond
