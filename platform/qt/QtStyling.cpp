#include "platform/qt/QtStyling.hpp"

#include <QFont>
#include <QPixmap>
#include <QWidget>

#include "platform/ThemeColours.hpp"

namespace tueftelmond {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QIcon ToQIcon(const TIcon& icon) {
    QIcon qtIcon;
    for (const TIcon::Image& image : icon.Images()) {
        QPixmap pixmap;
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

QColor Resolve(TColor color, const QPalette& palette) {
    if (!color.IsSystem()) return ToQColor(color.FixedRgb());
    switch (color.SystemColor()) {
        case TSystemColor::BtnFace:
            return palette.color(QPalette::Button);
        case TSystemColor::WindowText:
            return palette.color(QPalette::WindowText);
    }
    return palette.color(QPalette::WindowText);
}

void ApplyFont(QWidget& widget, const TFont& font) {
    QFont qtFont(ToQString(font.name));
    qtFont.setPixelSize(font.height);
    qtFont.setBold(font.style == TFontStyle::Bold);
    widget.setFont(qtFont);

    QPalette palette = widget.palette();
    const QColor textColor = ToQColor(
        TextColourOn(ToRgb(Resolve(font.color, palette)), ToRgb(palette.color(QPalette::Button))));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, textColor);
    }
    widget.setPalette(palette);
}

void SetBackground(QWidget& widget, TColor color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Resolve(color, palette));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

}  // namespace tueftelmond
