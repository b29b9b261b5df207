#pragma once

#include <QApplication>

namespace tueftelmond {

// The application behind a TApplication; reports what escapes the handling of an event.
//
// It runs on X11 wherever an X display is there, XWayland included, unless the user chose a
// Qt platform: there the window is centred, framed and closed as everywhere else. Without a
// display it does not abort as Qt would, but says so in one line and ends with exit code 1.
class QtApplication : public QApplication {
public:
    QtApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void InstallGermanQtTexts();
    static int& PrepareStart(int& argc, char** argv);
    static void FinishStart();
};

}  // namespace tueftelmond
