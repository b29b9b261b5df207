/*
 * Keeps a message box's kind, caption and text until ShowModal hands them to a ModalBox on the
 * stack, which lasts only as long as that call.
 */
#include "platform/TMessageForm.hpp"

#include "platform/MessageText.hpp"
#include "platform/win32/ModalBox.hpp"
#include "platform/win32/TNative.hpp"

namespace tueftelmond {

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

}  // namespace tueftelmond
