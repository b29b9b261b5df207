#include "platform/TMessageForm.hpp"

#include "platform/win32/ModalBox.hpp"
#include "platform/win32/TNative.hpp"

namespace tueftelmond {
namespace {

std::string WithLineFeeds(const std::string& message) {
    std::string text;
    for (std::size_t at = 0; at < message.size(); ++at) {
        if (message[at] != '\r') {
            text += message[at];
        } else if (at + 1 >= message.size() || message[at + 1] != '\n') {
            text += '\n';
        }
    }
    return text;
}

}  // namespace

TMessageForm::TMessageForm(TMsgDlgType type, std::string caption, std::string message)
    : type_(type),
      caption_(std::move(caption)),
      message_(WithLineFeeds(message)),
      native_(std::make_unique<TNative>()) {}

TMessageForm::~TMessageForm() = default;

void TMessageForm::ShowModal() {
    ModalBox box(*native_, type_, caption_, message_);
    box.Run();
}

TNativeHandle TMessageForm::Handle() const { return native_->window; }

}  // namespace tueftelmond
