#pragma once

#include <QObject>

#include "platform/TKeyEvent.hpp"

class QKeyEvent;

namespace tueftelmond {

// Hands every key pressed in the program's windows to the layer, as a neutral key reported by
// the window it was pressed in, and does what the layer decides.
//
// It filters the application's events rather than each window's because buttons consume the
// arrow keys themselves before any parent could see them.
class KeyTranslator : public QObject {
public:
    explicit KeyTranslator(QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

    static TKeyEvent ToKeyEvent(const QKeyEvent& key);
    // The key that Qt reports for the neutral one, as a keyboard would send it.
    static Qt::Key ToQtKey(const TKeyEvent& key);
};

}  // namespace tueftelmond
