#include "platform/TBitBtn.hpp"

#include <QIcon>

#include "platform/GlyphIconEngine.hpp"
#include "platform/TApplication.hpp"

namespace tueftelmond {

TBitBtn::TBitBtn(QWidget* parent) : TControl<QPushButton>(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    setIconSize(QSize(kGlyphSize, kGlyphSize));
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick_) TApplication::CallHandler([this] { onClick_(this); });
    });
}

void TBitBtn::SetCaption(const QString& caption) { setText(caption); }

void TBitBtn::SetKind(TBitBtnKind kind) {
    kind_ = kind;
    setIcon(kind == TBitBtnKind::bkCustom ? QIcon() : QIcon(new GlyphIconEngine(kind)));
}

TBitBtnKind TBitBtn::Kind() const { return kind_; }

void TBitBtn::SetOnClick(std::function<void(QObject*)> handler) { onClick_ = std::move(handler); }

}  // namespace tueftelmond
