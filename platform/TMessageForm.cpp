#include "platform/TMessageForm.hpp"

namespace tueftelmond {

TMsgDlgType TMessageForm::Type() const { return type_; }

const std::string& TMessageForm::Caption() const { return caption_; }

const std::string& TMessageForm::Message() const { return message_; }

TMessageRole TMessageForm::RoleOf(TMsgDlgType type) {
    return type == TMsgDlgType::mtError ? TMessageRole::Alert : TMessageRole::Dialog;
}

std::string TMessageForm::IconMeaningOf(TMsgDlgType type) {
    return type == TMsgDlgType::mtError ? "Fehler" : "Information";
}

std::string TMessageForm::DescriptionOf(TMsgDlgType type, std::string_view message) {
    return IconMeaningOf(type) + ": " + std::string(message);
}

}  // namespace tueftelmond
