#include "platform/TColor.hpp"

namespace tueftelmond {

QColor TColor::Resolve(const QPalette& palette) const {
    if (const auto* role = std::get_if<QPalette::ColorRole>(&value_)) return palette.color(*role);
    const Fixed& fixed = std::get<Fixed>(value_);
    return QColor(fixed.red, fixed.green, fixed.blue);
}

}  // namespace tueftelmond
