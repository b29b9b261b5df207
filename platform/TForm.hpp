#pragma once

#include <QWidget>
#include <initializer_list>

#include "platform/TColor.hpp"
#include "platform/TFont.hpp"

namespace tueftelmond {

class TBitBtn;

// A top-level window of fixed size, centred on the screen when first shown, with dialog-style
// keyboard handling (see DialogKeys). Its controls are its children; it owns them.
class TForm : public QWidget {
public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    void SetCaption(const QString& caption);
    void SetClientSize(int width, int height);
    void SetFont(const TFont& font);
    void SetColor(TColor color);
    // The whole focus chain, in order; it wraps from the last to the first.
    void SetTabOrder(std::initializer_list<QWidget*> chain);

    // The button that Enter presses when no button has the focus: the first of kind bkOK.
    TBitBtn* DefaultButton() const;
    QWidget* FirstTabStop() const;

protected:
    void setVisible(bool visible) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowDefaultButtonFrame();

    QMetaObject::Connection focusWatch_;
    bool shownBefore_ = false;
    bool awaitingFrame_ = false;
};

}  // namespace tueftelmond
