#pragma once

#include <QLabel>

#include "platform/NativePanel.hpp"
#include "platform/qt/QtPart.hpp"

namespace tueftelmond {

// The bevelled caption of a heading, with a dotted focus mark while it has the focus.
class QtPanel : public QtPart<QLabel, NativePanel> {
public:
    explicit QtPanel(QWidget* parent);

    void SetText(std::string_view text) override { setText(ToQString(text)); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tueftelmond
