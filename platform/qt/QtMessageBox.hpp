#pragma once

#include <QDialog>

#include "platform/TMessageForm.hpp"

class QTextEdit;

namespace tueftelmond {

// The dialog behind a TMessageForm.
class QtMessageBox : public QDialog {
public:
    QtMessageBox(TMsgDlgType type, const QString& caption, const QString& message, QWidget* owner);

    TMsgDlgType Type() const;
    QString Message() const;
    // Centred on the screen; returns when the box is closed.
    void ShowModal();

private:
    void FitMessageView();
    void CopyToClipboard() const;

    TMsgDlgType type_;
    QString message_;
    QTextEdit* messageView_;
};

}  // namespace tueftelmond
