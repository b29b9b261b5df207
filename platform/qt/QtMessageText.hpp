#pragma once

#include <QScrollBar>
#include <QTextEdit>
#include <functional>

#include "platform/NativeMessageText.hpp"
#include "platform/qt/QtPart.hpp"

namespace tueftelmond {

// A box's message: read-only lines, selectable with the pointer, each exactly one line high.
class QtMessageText : public QtPart<QTextEdit, NativeMessageText> {
public:
    explicit QtMessageText(QWidget* parent);

    // Every line of the text is exactly as high as the font's.
    void SetFont(const TFont& font) override;
    int LineHeight() const override { return fontMetrics().height(); }
    void SetText(std::string_view text) override;
    std::string SelectedText() const override;

    // Qt's own vertical scroll bar, shown or not, scrolls the text by the pixel.
    void SetScrolls(bool scrolls) override {
        setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    }
    int ScrollBarWidth() const override { return verticalScrollBar()->sizeHint().width(); }
    int ScrollTop() const override { return verticalScrollBar()->value(); }
    void ScrollTo(int top) override { verticalScrollBar()->setValue(top); }
    void SetOnWheel(std::function<void(int notches)> handler) override {
        onWheel_ = std::move(handler);
    }

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void FixLineHeight();

    std::function<void(int notches)> onWheel_;
    // What the wheel has turned short of a whole notch.
    int turned_ = 0;
};

}  // namespace tueftelmond
