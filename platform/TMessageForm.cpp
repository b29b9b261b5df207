#include "platform/TMessageForm.hpp"

namespace tueftelmond {

TMsgDlgType TMessageForm::Type() const { return type_; }

const std::string& TMessageForm::Caption() const { return caption_; }

const std::string& TMessageForm::Message() const { return message_; }

}  // namespace tueftelmond
