#pragma once

#include <QApplication>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/TForm.hpp"

namespace tueftelmond {

// The application object: title, icon, the forms it owns, the event loop, and the one place
// where an exception escaping an event handler is caught and reported.
class TApplication : public QApplication {
public:
    using ExceptionReport = std::function<void(std::exception_ptr)>;

    TApplication(int& argc, char** argv, ExceptionReport report);
    ~TApplication() override;

    static TApplication* Instance();
    static QString ExecutablePath();

    void SetTitle(const QString& title);
    QString Title() const;
    void SetIcon(const QIcon& icon);

    // The first form created becomes the main form; closing it ends the event loop.
    template <class Form>
    void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        if (mainForm_ == nullptr) mainForm_ = form.get();
        forms_.push_back(std::move(form));
    }
    TForm* MainForm() const;

    // Shows the main form and runs the event loop until Terminate.
    void Run();
    void Terminate();

    // Runs an event handler of the program's. Qt's own code cannot be unwound through (its
    // frames have no cleanup), so what escapes the handler is caught right here, reported,
    // and the event loop carries on.
    static void CallHandler(const std::function<void()>& handler);

    // The same for anything that escapes elsewhere in an event's handling.
    bool notify(QObject* receiver, QEvent* event) override;

    void HandleException(std::exception_ptr escaped) const;

private:
    ExceptionReport report_;
    QString title_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
};

}  // namespace tueftelmond
