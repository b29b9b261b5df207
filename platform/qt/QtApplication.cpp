#include "platform/qt/QtApplication.hpp"

#include <QAccessibleWidget>

#include "platform/EventHandler.hpp"
#include "platform/qt/DialogKeys.hpp"
#include "platform/qt/QtForm.hpp"

namespace tueftelmond {
namespace {

// A form is a plain QWidget to Qt, which screen readers would meet as a mere filler; they
// should meet it as the application's window, named by its caption.
QAccessibleInterface* AccessibleForm(const QString&, QObject* object) {
    auto* form = dynamic_cast<QtForm*>(object);
    return form != nullptr ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}

}  // namespace

QtApplication::QtApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The main form decides when the program ends, not the last window to close.
    setQuitOnLastWindowClosed(false);
    installEventFilter(new DialogKeys(this));
    QAccessible::installFactory(AccessibleForm);
}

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

}  // namespace tueftelmond
