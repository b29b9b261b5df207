#pragma once

#include <QKeySequence>
#include <QPushButton>

#include "platform/TBitBtnKind.hpp"

namespace tueftelmond {

// The push button behind a TBitBtn, with its kind's glyph. Its accelerator is told to screen
// readers only: the form's rules press it, not Qt.
class QtButton : public QPushButton {
public:
    explicit QtButton(QWidget* parent);

    void SetKind(TBitBtnKind kind);
    void SetAccelerator(const QKeySequence& accelerator);
    const QKeySequence& Accelerator() const;

private:
    QKeySequence accelerator_;
};

}  // namespace tueftelmond
