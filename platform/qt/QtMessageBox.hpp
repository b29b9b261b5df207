#pragma once

#include <QDialog>

#include "platform/TMessageForm.hpp"

class QTextEdit;

namespace tueftelmond {

class TopLevelWindow;

// The dialog behind a TMessageForm.
class QtMessageBox : public QDialog {
public:
    QtMessageBox(TMsgDlgType type, const QString& caption, const QString& message, QWidget* owner);

    TMsgDlgType Type() const;
    QString Message() const;
    // Centred on the screen; returns when the box is closed.
    void ShowModal();

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitMessageView();
    void CopyToClipboard() const;

    TMsgDlgType type_;
    QString message_;
    QTextEdit* messageView_;
    TopLevelWindow* topLevel_;
};

}  // namespace tueftelmond
