/*
 * Draws a glyph's strokes and dots as an icon in one colour, or greyed with an emboss when
 * disabled. The pixmap path runs through paint as well, on a transparent image; paint maps the
 * glyph's grid onto the target rectangle, so PaintShape can work purely in grid units.
 */
#include "platform/qt/GlyphIconEngine.hpp"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "platform/ThemeColours.hpp"
#include "platform/qt/QtStyling.hpp"

namespace tueftelmond {

GlyphIconEngine::GlyphIconEngine(const Glyph& glyph, TColor::Rgb colour)
    : glyph_(glyph), colour_(colour) {}

void GlyphIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(rect.topLeft());
    painter->scale(rect.width() / qreal{Glyph::kGrid}, rect.height() / qreal{Glyph::kGrid});
    if (mode == QIcon::Disabled) {
        painter->save();
        // The highlight goes first, one grid unit right and down, so that the grey shape lies over
        // it.
        painter->translate(1.0, 1.0);
        PaintShape(*painter, ToQColor(kDisabledGlyphHighlight));
        painter->restore();
        PaintShape(*painter, ToQColor(kDisabledGlyph));
    } else {
        PaintShape(*painter, ToQColor(colour_));
    }
    painter->restore();
}

QPixmap GlyphIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    QPixmap image(size);
    // A new pixmap holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return image;
}

QIconEngine* GlyphIconEngine::clone() const { return new GlyphIconEngine(glyph_, colour_); }

void GlyphIconEngine::PaintShape(QPainter& painter, const QColor& color) const {
    // With a brush set, drawPath would also fill the area a bent stroke encloses.
    painter.setBrush(Qt::NoBrush);
    for (const TGlyphStroke& stroke : glyph_.strokes) {
        if (stroke.points.empty()) continue;
        QPainterPath path(QPointF(stroke.points.front().x, stroke.points.front().y));
        for (const TGlyphPoint& point : stroke.points) path.lineTo(point.x, point.y);
        painter.setPen(QPen(color, stroke.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
    // A pen would add half its width to each dot's radius.
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    for (const TGlyphDot& dot : glyph_.dots) {
        painter.drawEllipse(QPointF(dot.centre.x, dot.centre.y), dot.radius, dot.radius);
    }
}

}  // namespace tueftelmond
