#include "platform/qt/QtApplication.hpp"

#include <QAccessibleWidget>
#include <QLibraryInfo>
#include <QList>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/EventHandler.hpp"
#include "platform/qt/ButtonAccessible.hpp"
#include "platform/qt/EditAccessible.hpp"
#include "platform/qt/KeyTranslator.hpp"
#include "platform/qt/QtAnnouncer.hpp"
#include "platform/qt/QtButton.hpp"
#include "platform/qt/QtEdit.hpp"
#include "platform/qt/QtPanel.hpp"
#include "platform/qt/QtStyling.hpp"
#include "platform/qt/QtWindow.hpp"
#include "platform/qt/RoleAccessible.hpp"

namespace tueftelmond {
namespace {

// A window is a plain QWidget to Qt, and a heading a label, which screen readers would meet as
// a mere filler and as static text; they meet them in the role the layer gave them. A
// read-only field is read only to them, not editable as well, as Qt would have it; a button
// tells its accelerator, and a live group's announcements are notifications.
QAccessibleInterface* Accessible(const QString&, QObject* object) {
    if (auto* window = dynamic_cast<QtWindow*>(object)) return new RoleAccessible(window);
    if (auto* panel = dynamic_cast<QtPanel*>(object)) return new RoleAccessible(panel);
    if (auto* edit = dynamic_cast<QtEdit*>(object)) return new EditAccessible(edit);
    if (auto* button = dynamic_cast<QtButton*>(object)) return new ButtonAccessible(button);
    if (auto* announcer = dynamic_cast<QtAnnouncer*>(object)) {
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    }
    return nullptr;
}

struct HeldMessage {
    QtMsgType type;
    QString text;
};

// What Qt says while it connects to the display is held back: if it cannot, a fatal message
// follows and one line of our own replaces all of it.
QList<HeldMessage>& HeldMessages() {
    static QList<HeldMessage> messages;
    return messages;
}

std::string& ProgramName() {
    static std::string name;
    return name;
}

void HoldStartMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s: keine grafische Oberfläche gefunden (DISPLAY/WAYLAND_DISPLAY)\n",
                     ProgramName().c_str());
        std::_Exit(1);
    }
    HeldMessages().append({type, text});
}

}  // namespace

QtApplication::QtApplication(int& argc, char** argv)
    : QApplication(PrepareStart(argc, argv), argv) {
    FinishStart();
    // The main form decides when the program ends, not the last window to close.
    setQuitOnLastWindowClosed(false);
    installEventFilter(new KeyTranslator(this));
    InstallGermanQtTexts();
    QAccessible::installFactory(Accessible);
}

void QtApplication::SetTitle(const std::string& title) { setApplicationName(ToQString(title)); }

void QtApplication::SetIcon(const TIcon& icon) { setWindowIcon(ToQIcon(icon)); }

void QtApplication::SetApplicationId(const std::string& id) { setDesktopFileName(ToQString(id)); }

void QtApplication::Run() { exec(); }

void QtApplication::Quit() { quit(); }

bool QtApplication::notify(QObject* receiver, QEvent* event) {
    std::exception_ptr escaped;
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        escaped = std::current_exception();
    }
    ReportException(escaped);
    return true;
}

// The program is German whatever the user's language, and so are the texts Qt itself shows,
// such as an edit field's context menu.
void QtApplication::InstallGermanQtTexts() {
    auto* translator = new QTranslator(this);
    if (translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(translator);
    }
}

int& QtApplication::PrepareStart(int& argc, char** argv) {
    const std::string path = argc > 0 ? argv[0] : "";
    ProgramName() = path.substr(path.rfind('/') + 1);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    qInstallMessageHandler(HoldStartMessage);
    return argc;
}

void QtApplication::FinishStart() {
    qInstallMessageHandler(nullptr);
    for (const HeldMessage& message : HeldMessages()) {
        qt_message_output(message.type, QMessageLogContext(), message.text);
    }
    HeldMessages().clear();
}

std::unique_ptr<NativeApplication> MakeNativeApplication(int& argc, char** argv) {
    return std::make_unique<QtApplication>(argc, argv);
}

std::string NativeExecutablePath() { return QCoreApplication::applicationFilePath().toStdString(); }

}  // namespace tueftelmond
