/*
 * Passes a field's text and read-only state straight to its QtEdit widget, which holds both, so
 * reads reflect what the user has typed.
 */
#include "platform/TEdit.hpp"

#include "platform/qt/QtEdit.hpp"
#include "platform/qt/QtNative.hpp"
#include "platform/qt/QtStyling.hpp"

namespace tueftelmond {

TEdit::TEdit(TControl& parent) : TControl(&parent, TNative::Child<QtEdit>(parent)) {}

// toStdString gives UTF-8, the encoding ToQString expects in ShowText.
std::string TEdit::Text() const { return WidgetOf<QtEdit>(*this).text().toStdString(); }

void TEdit::ShowText(std::string_view text) {
    WidgetOf<QtEdit>(*this).SetTextFromStart(ToQString(text));
}

void TEdit::SetReadOnly(bool readOnly) { WidgetOf<QtEdit>(*this).setReadOnly(readOnly); }

bool TEdit::ReadOnly() const { return WidgetOf<QtEdit>(*this).isReadOnly(); }

}  // namespace tueftelmond
