#pragma once

#include <QColor>
#include <QPalette>
#include <variant>

class QWidget;

namespace tueftelmond {

// A colour as the window system names it (a palette role, so it follows the desktop's theme)
// or as a fixed RGB value.
class TColor {
public:
    static constexpr TColor System(QPalette::ColorRole role) { return TColor(role); }
    static constexpr TColor Rgb(int red, int green, int blue) {
        return TColor(Fixed{red, green, blue});
    }

    QColor Resolve(const QPalette& palette) const;

private:
    struct Fixed {
        int red;
        int green;
        int blue;
    };
    constexpr explicit TColor(std::variant<QPalette::ColorRole, Fixed> value) : value_(value) {}

    std::variant<QPalette::ColorRole, Fixed> value_;
};

// Fills the widget's background with the colour, as forms and panels are filled.
void SetBackground(QWidget& widget, TColor color);

inline constexpr TColor clBtnFace = TColor::System(QPalette::Button);
inline constexpr TColor clWindowText = TColor::System(QPalette::WindowText);
inline constexpr TColor clNavy = TColor::Rgb(0, 0, 128);

}  // namespace tueftelmond
