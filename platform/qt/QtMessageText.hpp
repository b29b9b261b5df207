#pragma once

#include <QTextEdit>
#include <functional>

#include "platform/NativeMessageText.hpp"
#include "platform/qt/QtPart.hpp"

namespace tueftelmond {

// A box's message: read-only lines, selectable with the pointer, each exactly one line high.
class QtMessageText : public QtPart<QTextEdit, NativeMessageText> {
public:
    explicit QtMessageText(QWidget* parent);

    void SetText(std::string_view text) override;
    void SetFont(const TFont& font) override;
    int LineHeight() const override;
    int ScrollBarWidth() const override;
    void SetScrolls(bool scrolls) override;
    int ScrollTop() const override;
    void ScrollTo(int top) override;
    std::string SelectedText() const override;
    void SetOnWheel(std::function<void(int notches)> handler) override;

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void FixLineHeight();

    std::function<void(int notches)> onWheel_;
    // What the wheel has turned short of a whole notch.
    int turned_ = 0;
};

}  // namespace tueftelmond
