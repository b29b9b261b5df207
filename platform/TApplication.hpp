#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/EventHandler.hpp"
#include "platform/NativeApplication.hpp"
#include "platform/TForm.hpp"
#include "platform/TIcon.hpp"
#include "platform/TObject.hpp"

namespace tueftelmond {

// The application object: title, icon, the forms it owns, the event loop, and the report of
// every exception that escapes an event handler. Without a usable display it says so on
// standard error and ends the program with exit code 1.
class TApplication : public TObject {
public:
    TApplication(int& argc, char** argv, TExceptionReport report);
    ~TApplication() override;

    static TApplication* Instance();
    // UTF-8, with its folders separated by "/" on every platform.
    static std::string ExecutablePath();

    void SetTitle(std::string title);
    const std::string& Title() const;
    void SetIcon(const TIcon& icon);
    // The program's reverse-DNS id, by which the desktop matches its windows to its menu
    // entry: the desktop entry's name on Linux, the application user model id on Windows.
    void SetApplicationId(const std::string& id);

    // The first form created becomes the main form; closing it ends the event loop.
    template <class Form>
    void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        Adopt(std::move(form));
    }
    TForm* MainForm() const;

    // Shows the main form and runs the event loop until Terminate.
    void Run();
    void Terminate();

private:
    void Adopt(std::unique_ptr<TForm> form);

    static TApplication* instance_;

    std::unique_ptr<NativeApplication> native_;
    std::string title_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
};

}  // namespace tueftelmond
