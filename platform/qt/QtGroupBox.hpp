#pragma once

#include <QGroupBox>

namespace tueftelmond {

// The frame behind a TGroupBox: a tab stop that never draws a focus mark.
class QtGroupBox : public QGroupBox {
public:
    explicit QtGroupBox(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tueftelmond
