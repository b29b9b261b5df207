#pragma once

#include <QLineEdit>
#include <string>
#include <string_view>

#include "platform/TControl.hpp"

namespace tueftelmond {

// A one-line text field. Its text crosses to the program's logic as UTF-8 bytes. A read-only
// field refuses typing but its text can still be selected and copied.
class TEdit : public TControl<QLineEdit> {
public:
    // How many typed, pasted or deleted characters the undo history may hold before it is
    // dropped. QLineEdit keeps one entry per character, without limit.
    static constexpr qsizetype kUndoBudget = 65536;

    explicit TEdit(QWidget* parent);

    std::string Text() const;
    void SetText(std::string_view text);
    void SetReadOnly(bool readOnly);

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
