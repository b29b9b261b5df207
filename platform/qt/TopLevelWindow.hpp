#pragma once

#include <QObject>

class QWidget;

namespace tueftelmond {

// What every top-level window of the program, form or message box, gets alike from the window
// system: centred with its frame when first shown, and the caption it was given, an empty one
// included.
class TopLevelWindow : public QObject {
public:
    // Watches the window, which owns it.
    explicit TopLevelWindow(QWidget& window);

    // Centres the window now, with its frame as far as Qt knows it, and once more when the
    // window manager has framed it.
    void Centre();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    bool centreWithFrame_ = false;
};

}  // namespace tueftelmond
