#pragma once

#include <QLineEdit>

namespace tueftelmond {

// The line edit behind a TEdit, with a bounded undo history. Text the program sets is shown
// from its start, and a text too long for the field is shown whole in its tooltip.
class QtEdit : public QLineEdit {
public:
    // How many typed, pasted or deleted characters the undo history may hold before it is
    // dropped. QLineEdit keeps one entry per character, without limit.
    static constexpr qsizetype kUndoBudget = 65536;

    explicit QtEdit(QWidget* parent);

    void SetTextFromStart(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void CountChange(const QString& changed);
    void KeepUndoWithinBudget();
    void ShowWholeTextAsToolTip();

    QString countedText_;
    qsizetype undoEntries_ = 0;
};

}  // namespace tueftelmond
