#pragma once

#include <QApplication>

namespace tueftelmond {

// The application behind a TApplication; reports what escapes the handling of an event.
class QtApplication : public QApplication {
public:
    QtApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace tueftelmond
