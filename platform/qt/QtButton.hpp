#pragma once

#include <QPushButton>

#include "platform/TBitBtnKind.hpp"

namespace tueftelmond {

// The push button behind a TBitBtn, with its kind's glyph.
class QtButton : public QPushButton {
public:
    explicit QtButton(QWidget* parent);

    void SetKind(TBitBtnKind kind);
};

}  // namespace tueftelmond
