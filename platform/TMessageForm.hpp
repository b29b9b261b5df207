#pragma once

#include <QDialog>

class QTextEdit;

namespace tueftelmond {

enum class TMsgDlgType { mtError, mtInformation };

// A modal message box: the kind's icon at the top left, the message beside it and one OK
// button that is both default (Enter) and cancel (Escape). Lines break at carriage returns
// and line feeds; a line wider than half the screen wraps at word boundaries, or anywhere in
// a word too long for a line, and a message too tall for the screen scrolls, so the OK
// button always stays in reach. Ctrl+C copies the message.
class TMessageForm : public QDialog {
public:
    TMessageForm(TMsgDlgType type, const QString& caption, const QString& message, QWidget* owner);

    TMsgDlgType Type() const;
    QString Message() const;
    // Centred on the screen; returns when the box is closed.
    int ShowModal();

private:
    void FitMessageView();
    void CopyToClipboard() const;

    TMsgDlgType type_;
    QString message_;
    QTextEdit* messageView_;
};

}  // namespace tueftelmond
