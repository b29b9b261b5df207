#include "platform/TApplication.hpp"

namespace tueftelmond {

TApplication* TApplication::instance_ = nullptr;

TApplication* TApplication::Instance() { return instance_; }

const std::string& TApplication::Title() const { return title_; }

TForm* TApplication::MainForm() const { return mainForm_; }

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    if (mainForm_ == nullptr) {
        mainForm_ = form.get();
        mainForm_->SetOnClosed([this] { Terminate(); });
    }
    forms_.push_back(std::move(form));
}

}  // namespace tueftelmond
