#pragma once

#include <QIconEngine>

#include "platform/Glyph.hpp"
#include "platform/TColor.hpp"

namespace tueftelmond {

// Strokes a glyph's lines as vectors, so it stays sharp at any size and screen density; the
// disabled mode gets the greyed copy over its light emboss.
class GlyphIconEngine : public QIconEngine {
public:
    GlyphIconEngine(const Glyph& glyph, TColor::Rgb colour);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;

private:
    void PaintShape(QPainter& painter, const QColor& color) const;

    const Glyph& glyph_;
    TColor::Rgb colour_;
};

}  // namespace tueftelmond
