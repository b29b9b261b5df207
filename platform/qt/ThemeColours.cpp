/*
 * Reads system colours from the application's palette anew at each call; whatever is not BtnFace
 * gets the window text colour.
 */
#include "platform/ThemeColours.hpp"

#include <QApplication>
#include <QPalette>

#include "platform/qt/QtStyling.hpp"

namespace tueftelmond {

TColor::Rgb SystemRgb(TSystemColor color) {
    const QPalette palette = QApplication::palette();
    return ToRgb(
        palette.color(color == TSystemColor::BtnFace ? QPalette::Button : QPalette::WindowText));
}

}  // namespace tueftelmond
