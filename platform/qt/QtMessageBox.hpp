#pragma once

#include <QAccessible>
#include <QDialog>
#include <string>

#include "platform/TKeyEvent.hpp"
#include "platform/TMessageForm.hpp"

class QLabel;
class QPushButton;
class QTextEdit;

namespace tueftelmond {

class TopLevelWindow;

// The dialog behind a TMessageForm: laid out and keyed by the box's rules, drawn by Qt.
class QtMessageBox : public QDialog {
public:
    // The message with line feeds only.
    QtMessageBox(TMsgDlgType type, const QString& caption, const std::string& message,
                 QWidget* owner);

    TMsgDlgType Type() const;
    QString Message() const;
    QAccessible::Role AccessibleRole() const;
    // Centred on the screen; returns when the box is closed.
    void ShowModal();
    // A key pressed in the box: true once the box's rules have acted on it.
    bool HandleKey(const TKeyEvent& key);

protected:
    void changeEvent(QEvent* event) override;

private:
    void LayOut();
    int WrapAt(int width);
    void CopyToClipboard() const;

    TMsgDlgType type_;
    std::string message_;
    QTextEdit* messageView_;
    QLabel* icon_;
    QPushButton* ok_;
    TopLevelWindow* topLevel_;
};

}  // namespace tueftelmond
