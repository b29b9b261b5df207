#pragma once

#include <QLabel>

#include "platform/TControl.hpp"

namespace tueftelmond {

// Static text; never takes the focus.
class TLabel : public TControl<QLabel> {
public:
    explicit TLabel(QWidget* parent);

    void SetCaption(const QString& caption);
};

}  // namespace tueftelmond
