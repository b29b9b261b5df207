#include "platform/qt/QtButton.hpp"

#include <QIcon>

#include "platform/TBitBtn.hpp"
#include "platform/qt/DropEarlyAccessible.hpp"
#include "platform/qt/GlyphIconEngine.hpp"

namespace tueftelmond {

QtButton::QtButton(QWidget* parent) : QPushButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    setIconSize(QSize(TBitBtn::kGlyphSize, TBitBtn::kGlyphSize));
    DropEarlyAccessible(this);
}

void QtButton::SetKind(TBitBtnKind kind) {
    setIcon(kind == TBitBtnKind::bkCustom ? QIcon() : QIcon(new GlyphIconEngine(kind)));
}

void QtButton::SetAccelerator(const QKeySequence& accelerator) { accelerator_ = accelerator; }

const QKeySequence& QtButton::Accelerator() const { return accelerator_; }

}  // namespace tueftelmond
