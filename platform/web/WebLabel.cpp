/*
 * Creates the label element and ignores the role, name and description given to SetAccessible.
 */
#include "platform/web/WebLabel.hpp"

namespace tueftelmond {

WebLabel::WebLabel(const NativeControl& parent) : WebPart(ChildElement(parent, "label")) {}

void WebLabel::SetAccessible(TAccessibleRole, std::string_view, std::string_view) {}

}  // namespace tueftelmond
