#include "platform/TApplication.hpp"

#include <QAccessibleWidget>

#include "platform/DialogKeys.hpp"

namespace tueftelmond {
namespace {

// A form is a plain QWidget to Qt, which screen readers would meet as a mere filler; they
// should meet it as the application's window, named by its caption.
QAccessibleInterface* AccessibleForm(const QString&, QObject* object) {
    auto* form = dynamic_cast<TForm*>(object);
    return form != nullptr ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}

}  // namespace

TApplication::TApplication(int& argc, char** argv, ExceptionReport report)
    : QApplication(argc, argv), report_(std::move(report)) {
    // The main form decides when the program ends, not the last window to close.
    setQuitOnLastWindowClosed(false);
    installEventFilter(new DialogKeys(this));
    QAccessible::installFactory(AccessibleForm);
}

TApplication::~TApplication() {
    // The forms go before the QApplication they depend on.
    forms_.clear();
}

TApplication* TApplication::Instance() { return dynamic_cast<TApplication*>(instance()); }

QString TApplication::ExecutablePath() { return applicationFilePath(); }

void TApplication::SetTitle(const QString& title) {
    title_ = title;
    // Window managers group windows by WM_CLASS, which Qt takes from the application name.
    // The display name stays unset: Qt would append it to every window title.
    setApplicationName(title);
}

QString TApplication::Title() const { return title_; }

void TApplication::SetIcon(const QIcon& icon) { setWindowIcon(icon); }

TForm* TApplication::MainForm() const { return mainForm_; }

void TApplication::Run() {
    if (mainForm_ == nullptr) return;
    mainForm_->show();
    if (!terminated_) exec();
}

void TApplication::Terminate() {
    terminated_ = true;
    quit();
}

void TApplication::CallHandler(const std::function<void()>& handler) {
    std::exception_ptr escaped;
    try {
        handler();
        return;
    } catch (...) {
        escaped = std::current_exception();
    }
    // Reported outside the catch, so the report's own modal loop does not run inside it.
    if (const TApplication* application = Instance()) application->HandleException(escaped);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    std::exception_ptr escaped;
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        escaped = std::current_exception();
    }
    HandleException(escaped);
    return true;
}

void TApplication::HandleException(std::exception_ptr escaped) const {
    if (!report_) return;
    try {
        report_(escaped);
    } catch (...) {
        // A report that fails cannot be reported in turn, and letting it escape here would
        // end the program.
    }
}

}  // namespace tueftelmond
