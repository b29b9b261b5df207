#pragma once

#include <QString>

#include "platform/TColor.hpp"

class QWidget;

namespace tueftelmond {

enum class TFontStyle { Regular, Bold };

// A font by family name and character height in device-independent pixels, with its text
// colour. Applied to a widget it is inherited by the widget's children, as fonts are in Qt.
struct TFont {
    QString name;
    int height;
    TFontStyle style = TFontStyle::Regular;
    TColor color = clWindowText;

    void ApplyTo(QWidget& widget) const;
};

}  // namespace tueftelmond
