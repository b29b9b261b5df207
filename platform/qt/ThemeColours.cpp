#include "platform/ThemeColours.hpp"

#include <QApplication>

#include "platform/qt/QtStyling.hpp"

namespace tueftelmond {

TColor::Rgb SystemRgb(TSystemColor color) {
    return ToRgb(Resolve(TColor::System(color), QApplication::palette()));
}

}  // namespace tueftelmond
