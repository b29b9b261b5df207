#pragma once

#include <QLineEdit>

namespace tueftelmond {

// The line edit behind a TEdit, with a bounded undo history.
class QtEdit : public QLineEdit {
public:
    // How many typed, pasted or deleted characters the undo history may hold before it is
    // dropped. QLineEdit keeps one entry per character, without limit.
    static constexpr qsizetype kUndoBudget = 65536;

    explicit QtEdit(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void CountChange(const QString& changed);
    void KeepUndoWithinBudget();

    QString countedText_;
    qsizetype undoEntries_ = 0;
};

}  // namespace tueftelmond
