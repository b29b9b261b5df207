#pragma once

#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QString>
#include <string_view>

#include "platform/TColor.hpp"
#include "platform/TFont.hpp"
#include "platform/TIcon.hpp"

class QWidget;

namespace tueftelmond {

QString ToQString(std::string_view text);

// Every size of the icon's design.
QIcon ToQIcon(const TIcon& icon);

// A system colour from the palette; a fixed colour as it is.
QColor Resolve(TColor color, const QPalette& palette);

QColor ToQColor(TColor::Rgb rgb);
TColor::Rgb ToRgb(const QColor& color);

// The font, and its colour as the colour of every kind of text the widget draws.
void ApplyFont(QWidget& widget, const TFont& font);

// Fills the widget's background with the colour, as forms and panels are filled.
void SetBackground(QWidget& widget, TColor color);

}  // namespace tueftelmond
