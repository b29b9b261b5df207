#pragma once

#include <QKeySequence>
#include <QPushButton>
#include <functional>

#include "platform/NativeButton.hpp"
#include "platform/qt/QtPart.hpp"

namespace tueftelmond {

// A push button with its glyph. Its accelerator is told to screen readers only: the layer's
// rules press it, not Qt.
class QtButton : public QtPart<QPushButton, NativeButton> {
public:
    explicit QtButton(QWidget* parent);

    void SetText(std::string_view text) override;
    const QKeySequence& Accelerator() const { return accelerator_; }
    void SetGlyph(const Glyph* glyph, TColor::Rgb colour) override;
    void DrawAsDefault(bool isDefault) override { setDefault(isDefault); }
    TSize NaturalSize() const override { return {sizeHint().width(), sizeHint().height()}; }
    void SetOnPress(std::function<void()> handler) override { onPress_ = std::move(handler); }

private:
    QKeySequence accelerator_;
    std::function<void()> onPress_;
};

}  // namespace tueftelmond
