/*
 * Turns a colour into a Qt colour: a palette role is looked up in the palette given, a fixed value
 * is used as it stands.
 */
#include "platform/TColor.hpp"

#include <QWidget>

namespace tueftelmond {

QColor TColor::Resolve(const QPalette& palette) const {
    if (const auto* role = std::get_if<QPalette::ColorRole>(&value_)) return palette.color(*role);
    const Fixed& fixed = std::get<Fixed>(value_);
    return QColor(fixed.red, fixed.green, fixed.blue);
}

void SetBackground(QWidget& widget, TColor color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color.Resolve(palette));
    widget.setPalette(palette);
    // A child widget does not fill its background by default, so the palette colour alone would
    // not show.
    widget.setAutoFillBackground(true);
}

}  // namespace tueftelmond
