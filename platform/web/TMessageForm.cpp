#include "platform/TMessageForm.hpp"

#include "platform/web/TNative.hpp"
#include "platform/web/WebMessageBox.hpp"

namespace tueftelmond {
namespace {

std::string WithLineFeeds(std::string text) {
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r') {
            result += text[at];
        } else if (at + 1 >= text.size() || text[at + 1] != '\n') {
            result += '\n';
        }
    }
    return result;
}

}  // namespace

TMessageForm::TMessageForm(TMsgDlgType type, std::string caption, std::string message)
    : type_(type),
      caption_(std::move(caption)),
      message_(WithLineFeeds(std::move(message))),
      native_(std::make_unique<TNative>()) {}

TMessageForm::~TMessageForm() = default;

void TMessageForm::ShowModal() {
    WebMessageBox box(type_, caption_, message_);
    native_->element = box.Element();
    box.ShowModal();
    native_->element = emscripten::val::undefined();
}

TNativeHandle TMessageForm::Handle() const { return native_.get(); }

}  // namespace tueftelmond
