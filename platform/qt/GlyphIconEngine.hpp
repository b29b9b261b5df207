#pragma once

#include <QIconEngine>

#include "platform/TBitBtnKind.hpp"

namespace tueftelmond {

// Draws a button kind's glyph as vectors, so it stays sharp at any size and screen density;
// the disabled mode gets the classic greyed copy with a light emboss.
class GlyphIconEngine : public QIconEngine {
public:
    explicit GlyphIconEngine(TBitBtnKind kind);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;

private:
    void PaintShape(QPainter& painter, const QColor& color) const;

    TBitBtnKind kind_;
};

}  // namespace tueftelmond
