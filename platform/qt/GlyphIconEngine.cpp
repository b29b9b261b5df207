#include "platform/qt/GlyphIconEngine.hpp"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>

#include "platform/ThemeColours.hpp"
#include "platform/qt/QtStyling.hpp"

namespace tueftelmond {
namespace {

// The artwork is drawn on an 18 by 18 grid and scaled to whatever size is asked for.
constexpr qreal kGrid = 18.0;

void PaintCheckMark(QPainter& painter, const QColor& color) {
    QPainterPath tick;
    tick.moveTo(3.0, 9.5);
    tick.lineTo(7.0, 13.5);
    tick.lineTo(15.0, 4.0);
    painter.setPen(QPen(color, 2.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
}

void PaintQuestionMark(QPainter& painter, const QColor& color) {
    QPainterPath hook;
    hook.moveTo(5.5, 6.0);
    hook.arcTo(QRectF(5.5, 2.0, 7.0, 7.0), 180.0, -240.0);
    hook.quadTo(9.0, 9.5, 9.0, 11.5);
    painter.setPen(QPen(color, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(hook);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QPointF(9.0, 15.0), 1.5, 1.5);
}

}  // namespace

GlyphIconEngine::GlyphIconEngine(TBitBtnKind kind) : kind_(kind) {}

void GlyphIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(rect.topLeft());
    painter->scale(rect.width() / kGrid, rect.height() / kGrid);
    if (mode == QIcon::Disabled) {
        painter->save();
        painter->translate(1.0, 1.0);
        PaintShape(*painter, ToQColor(kDisabledGlyphHighlight));
        painter->restore();
        PaintShape(*painter, ToQColor(kDisabledGlyph));
    } else {
        const QColor face = QApplication::palette().color(QPalette::Button);
        PaintShape(*painter, ToQColor(GlyphColourOn(kind_, ToRgb(face))));
    }
    painter->restore();
}

QPixmap GlyphIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    QPixmap image(size);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return image;
}

QIconEngine* GlyphIconEngine::clone() const { return new GlyphIconEngine(kind_); }

void GlyphIconEngine::PaintShape(QPainter& painter, const QColor& color) const {
    switch (kind_) {
        case TBitBtnKind::bkOK:
            PaintCheckMark(painter, color);
            break;
        case TBitBtnKind::bkHelp:
            PaintQuestionMark(painter, color);
            break;
        case TBitBtnKind::bkCustom:
            break;
    }
}

}  // namespace tueftelmond
