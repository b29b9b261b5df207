/*
 * Ties the forms and the event loop to one application object, reachable through a static pointer
 * until it is destroyed. The first form adopted becomes the main one, and its closing leads
 * through Terminate to the native loop's Quit. A form must therefore exist before Run, which
 * otherwise returns at once.
 */
#include "platform/TApplication.hpp"

namespace tueftelmond {

TApplication* TApplication::instance_ = nullptr;

TApplication::TApplication(int& argc, char** argv, TExceptionReport report)
    : native_(MakeNativeApplication(argc, argv)) {
    instance_ = this;
    SetExceptionReport(std::move(report));
}

// The forms go before the window system's connection they depend on.
TApplication::~TApplication() {
    forms_.clear();
    SetExceptionReport(nullptr);
    instance_ = nullptr;
}

TApplication* TApplication::Instance() { return instance_; }

std::string TApplication::ExecutablePath() { return NativeExecutablePath(); }

void TApplication::SetTitle(std::string title) {
    title_ = std::move(title);
    native_->SetTitle(title_);
}

const std::string& TApplication::Title() const { return title_; }

void TApplication::SetIcon(const TIcon& icon) { native_->SetIcon(icon); }

void TApplication::SetApplicationId(const std::string& id) { native_->SetApplicationId(id); }

TForm* TApplication::MainForm() const { return mainForm_; }

void TApplication::Run() {
    if (mainForm_ == nullptr) return;
    mainForm_->Show();
    // Terminate may already have been called, even while the form was being shown; the loop is
    // then not entered, since its Quit came before it.
    if (!terminated_) native_->Run();
}

void TApplication::Terminate() {
    terminated_ = true;
    native_->Quit();
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    if (mainForm_ == nullptr) {
        mainForm_ = form.get();
        mainForm_->SetOnClosed([this] { Terminate(); });
    }
    forms_.push_back(std::move(form));
}

}  // namespace tueftelmond
