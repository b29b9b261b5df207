#include "platform/TEdit.hpp"

namespace tueftelmond {

TEdit::TEdit(QWidget* parent) : TControl<QLineEdit>(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setFrame(true);
}

std::string TEdit::Text() const { return text().toStdString(); }

void TEdit::SetText(std::string_view text) {
    setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void TEdit::SetReadOnly(bool readOnly) { setReadOnly(readOnly); }

}  // namespace tueftelmond
