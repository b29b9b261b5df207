#include "platform/TBitBtn.hpp"

#include <QIcon>

#include "platform/GlyphIconEngine.hpp"

namespace tueftelmond {

TBitBtn::TBitBtn(QWidget* parent) : TControl<QPushButton>(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    setIconSize(QSize(kGlyphSize, kGlyphSize));
}

void TBitBtn::SetCaption(const QString& caption) { setText(caption); }

void TBitBtn::SetKind(TBitBtnKind kind) {
    kind_ = kind;
    setIcon(kind == TBitBtnKind::bkCustom ? QIcon() : QIcon(new GlyphIconEngine(kind)));
}

TBitBtnKind TBitBtn::Kind() const { return kind_; }

}  // namespace tueftelmond
