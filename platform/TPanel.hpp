#pragma once

#include <QLabel>

#include "platform/TControl.hpp"

namespace tueftelmond {

// A raised 1-pixel bevel with its caption centred both ways. It is no tab stop, but the arrow
// keys can still move the focus onto it.
class TPanel : public TControl<QLabel> {
public:
    explicit TPanel(QWidget* parent);

    void SetCaption(const QString& caption);
    void SetColor(TColor color);
};

}  // namespace tueftelmond
