/*
 * Puts a font on a Qt widget: family, pixel height and weight through its QFont, the text colour
 * through its palette.
 */
#include "platform/TFont.hpp"

#include <QFont>
#include <QWidget>

namespace tueftelmond {

void TFont::ApplyTo(QWidget& widget) const {
    QFont font(name);
    font.setPixelSize(height);
    font.setBold(style == TFontStyle::Bold);
    widget.setFont(font);

    QPalette palette = widget.palette();
    const QColor textColor = color.Resolve(palette);
    // Labels draw their text with WindowText, edit fields with Text and buttons with ButtonText,
    // so all three get the colour.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, textColor);
    }
    widget.setPalette(palette);
}

}  // namespace tueftelmond
