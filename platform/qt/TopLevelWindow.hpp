#pragma once

#include <QObject>

class QWidget;

namespace tueftelmond {

// What every top-level window of the program, form or box, gets alike from the window system:
// centred with its frame once the window manager has framed it, where it was centred without,
// and the caption it was given, an empty one included.
class TopLevelWindow : public QObject {
public:
    // Watches the window, which owns it.
    explicit TopLevelWindow(QWidget& window);

    // Centres the window once more when the window manager has framed it.
    void CentreOnceFramed();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    bool centreWithFrame_ = false;
};

}  // namespace tueftelmond
