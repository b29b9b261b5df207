#include "platform/qt/QtButton.hpp"

#include <QIcon>

#include "platform/TBitBtn.hpp"
#include "platform/qt/GlyphIconEngine.hpp"

namespace tueftelmond {

QtButton::QtButton(QWidget* parent) : QPushButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    setIconSize(QSize(TBitBtn::kGlyphSize, TBitBtn::kGlyphSize));
}

void QtButton::SetKind(TBitBtnKind kind) {
    setIcon(kind == TBitBtnKind::bkCustom ? QIcon() : QIcon(new GlyphIconEngine(kind)));
}

}  // namespace tueftelmond
