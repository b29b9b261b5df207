#pragma once

#include <QWidget>
#include <functional>

namespace tueftelmond {

class QtButton;
class TopLevelWindow;

// The window behind a TForm: fixed in size, centred when first shown, the focus on its first
// tab stop, and the default-button frame on the button that Enter would press.
class QtForm : public QWidget {
public:
    QtForm();
    ~QtForm() override;

    void SetOnClosed(std::function<void()> handler);
    // The button that Enter presses when no button has the focus: the first of kind bkOK.
    QtButton* DefaultButton() const;
    QWidget* FirstTabStop() const;

protected:
    void setVisible(bool visible) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowDefaultButtonFrame();

    TopLevelWindow* topLevel_;
    std::function<void()> onClosed_;
    QMetaObject::Connection focusWatch_;
    bool shownBefore_ = false;
};

}  // namespace tueftelmond
