#pragma once

#include <QPushButton>

#include "platform/TBitBtnKind.hpp"

namespace tueftelmond {

// The push button behind a TBitBtn; it knows its kind, so the form can find its default
// button among its widgets.
class QtButton : public QPushButton {
public:
    explicit QtButton(QWidget* parent);

    void SetKind(TBitBtnKind kind);
    TBitBtnKind Kind() const;

private:
    TBitBtnKind kind_ = TBitBtnKind::bkCustom;
};

}  // namespace tueftelmond
