#pragma once

#include <QColor>
#include <QIcon>
#include <QString>
#include <string_view>

#include "platform/TColor.hpp"
#include "platform/TIcon.hpp"

namespace tueftelmond {

QString ToQString(std::string_view text);

// Every size of the icon's design.
QIcon ToQIcon(const TIcon& icon);

QColor ToQColor(TColor::Rgb rgb);
TColor::Rgb ToRgb(const QColor& color);

}  // namespace tueftelmond
