#pragma once

#include <QLabel>

#include "platform/TControl.hpp"

namespace tueftelmond {

// Static text; never takes the focus.
class TLabel : public TControl<QLabel> {
public:
    explicit TLabel(QWidget* parent);

    void SetCaption(const QString& caption);
    // The control this label names. Screen readers speak the control by the label, after the
    // caption of the group the control sits in: "Eingabe, Erste Zahl".
    void SetFocusControl(QWidget* control);
};

}  // namespace tueftelmond
