#pragma once

#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QString>
#include <optional>
#include <string_view>

#include "platform/TColor.hpp"
#include "platform/TIcon.hpp"

namespace tueftelmond {

QString ToQString(std::string_view text);

// Every size of the icon's design.
QIcon ToQIcon(const TIcon& icon);

QColor ToQColor(TColor::Rgb rgb);
TColor::Rgb ToRgb(const QColor& color);

// Whether the palette, in an active window and an inactive one, shows its text in the colour
// and, if one is given, its background in that one.
bool Shows(const QPalette& palette, TColor::Rgb text, std::optional<TColor::Rgb> background);

}  // namespace tueftelmond
