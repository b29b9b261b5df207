#pragma once

#include <QApplication>

#include "platform/NativeApplication.hpp"

namespace tueftelmond {

// The application behind a TApplication; reports what escapes the handling of an event.
//
// It runs on X11 wherever an X display is there, XWayland included, unless the user chose a
// Qt platform: there the window is centred, framed and closed as everywhere else. Without a
// display it does not abort as Qt would, but says so in one line and ends with exit code 1.
class QtApplication : public QApplication, public NativeApplication {
public:
    QtApplication(int& argc, char** argv);

    // Window managers group windows by WM_CLASS, which Qt takes from the application name.
    // The display name stays unset: Qt would append it to every window title.
    void SetTitle(const std::string& title) override;
    void SetIcon(const TIcon& icon) override;
    void SetApplicationId(const std::string& id) override;
    void Run() override;
    void Quit() override;

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void InstallGermanQtTexts();
    static int& PrepareStart(int& argc, char** argv);
    static void FinishStart();
};

}  // namespace tueftelmond
