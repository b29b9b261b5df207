/*
 * Converts the layer's text, icons and colours to Qt's types, and checks whether a palette already
 * shows given colours, which lets QtPart::SetColours keep an inherited palette.
 */
#include "platform/qt/QtStyling.hpp"

#include <QPixmap>

namespace tueftelmond {

QString ToQString(std::string_view text) {
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QIcon ToQIcon(const TIcon& icon) {
    QIcon qtIcon;
    for (const TIcon::Image& image : icon.Images()) {
        QPixmap pixmap;
        // An image that Qt cannot decode is skipped; if none decodes, the icon stays null.
        if (pixmap.loadFromData(image.data(), static_cast<uint>(image.size()))) {
            qtIcon.addPixmap(pixmap);
        }
    }
    return qtIcon;
}

QColor ToQColor(TColor::Rgb rgb) { return {rgb.red, rgb.green, rgb.blue}; }

TColor::Rgb ToRgb(const QColor& color) {
    return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
            static_cast<std::uint8_t>(color.blue())};
}

bool Shows(const QPalette& palette, TColor::Rgb text, std::optional<TColor::Rgb> background) {
    // The disabled group is not compared, so greyed text there does not make the palette differ.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            if (palette.color(group, role) != ToQColor(text)) return false;
        }
        if (background && palette.color(group, QPalette::Window) != ToQColor(*background)) {
            return false;
        }
    }
    return true;
}

}  // namespace tueftelmond
