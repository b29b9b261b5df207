/*
 * Keeps a message box's type, caption and text, and builds a new WebMessageBox from them at each
 * showing, which lasts only as long as the call.
 */
#include "platform/TMessageForm.hpp"

#include "platform/MessageText.hpp"
#include "platform/web/TNative.hpp"
#include "platform/web/WebMessageBox.hpp"

namespace tueftelmond {

TMessageForm::TMessageForm(TMsgDlgType type, std::string caption, std::string message)
    : type_(type),
      caption_(std::move(caption)),
      message_(WithLineFeeds(message)),
      native_(std::make_unique<TNative>()) {}

TMessageForm::~TMessageForm() = default;

void TMessageForm::ShowModal() {
    WebMessageBox box(type_, caption_, message_);
    box.ShowModal();
}

}  // namespace tueftelmond
