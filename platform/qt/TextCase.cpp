/*
 * Lower-cases text by way of QString, so non-ASCII letters change too.
 */
#include "platform/TextCase.hpp"

#include "platform/qt/QtStyling.hpp"

namespace tueftelmond {

std::string LowerCase(std::string_view text) { return ToQString(text).toLower().toStdString(); }

}  // namespace tueftelmond
