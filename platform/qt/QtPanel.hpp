#pragma once

#include <QLabel>

namespace tueftelmond {

// The bevelled caption behind a TPanel. Unlike a label it is a stop for the arrow keys.
class QtPanel : public QLabel {
public:
    explicit QtPanel(QWidget* parent);
};

}  // namespace tueftelmond
