#pragma once

#include <QGroupBox>

#include "platform/TControl.hpp"

namespace tueftelmond {

// A captioned frame around controls. It is a tab stop of its own, before its children, but
// never draws a focus mark: nothing looks focused while it has the focus.
class TGroupBox : public TControl<QGroupBox> {
public:
    explicit TGroupBox(QWidget* parent);

    void SetCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tueftelmond
