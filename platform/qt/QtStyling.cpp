#include "platform/qt/QtStyling.hpp"

#include <QFont>
#include <QPixmap>
#include <QWidget>

#include "platform/qt/Contrast.hpp"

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

QColor Resolve(TColor color, const QPalette& palette) {
    if (!color.IsSystem()) {
        const TColor::Rgb rgb = color.FixedRgb();
        return QColor(rgb.red, rgb.green, rgb.blue);
    }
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
    // A fixed colour was chosen for a light face; on a dark or high-contrast one it gives way
    // to a readable colour of the same hue.
    const QColor textColor =
        ReadableOn(Resolve(font.color, palette), palette.color(QPalette::Button), kTextContrast);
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
