#include "platform/TApplication.hpp"

#include "platform/qt/QtApplication.hpp"
#include "platform/qt/QtStyling.hpp"

namespace tueftelmond {

struct TApplicationNative {
    TApplicationNative(int& argc, char** argv) : application(argc, argv) {}

    QtApplication application;
};

TApplication::TApplication(int& argc, char** argv, TExceptionReport report)
    : native_(std::make_unique<TApplicationNative>(argc, argv)) {
    instance_ = this;
    SetExceptionReport(std::move(report));
}

TApplication::~TApplication() {
    // The forms go before the QApplication they depend on.
    forms_.clear();
    SetExceptionReport(nullptr);
    instance_ = nullptr;
}

std::string TApplication::ExecutablePath() {
    return QCoreApplication::applicationFilePath().toStdString();
}

void TApplication::SetTitle(std::string title) {
    title_ = std::move(title);
    // Window managers group windows by WM_CLASS, which Qt takes from the application name.
    // The display name stays unset: Qt would append it to every window title.
    QCoreApplication::setApplicationName(ToQString(title_));
}

void TApplication::SetIcon(const TIcon& icon) { QApplication::setWindowIcon(ToQIcon(icon)); }

void TApplication::SetApplicationId(const std::string& id) {
    QGuiApplication::setDesktopFileName(ToQString(id));
}

void TApplication::Run() {
    if (mainForm_ == nullptr) return;
    mainForm_->Show();
    if (!terminated_) QApplication::exec();
}

void TApplication::Terminate() {
    terminated_ = true;
    QCoreApplication::quit();
}

}  // namespace tueftelmond
