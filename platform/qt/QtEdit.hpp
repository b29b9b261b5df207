#pragma once

#include <QLineEdit>
#include <functional>

#include "platform/NativeEdit.hpp"
#include "platform/qt/QtPart.hpp"

namespace tueftelmond {

// A line edit with a bounded undo history. Text the program sets is shown from its start.
class QtEdit : public QtPart<QLineEdit, NativeEdit> {
public:
    // How many typed, pasted or deleted characters the undo history may hold before it is
    // dropped. QLineEdit keeps one entry per character, without limit.
    static constexpr qsizetype kUndoBudget = 65536;

    explicit QtEdit(QWidget* parent);

    void SetText(std::string_view text) override;
    std::string Text() const override { return text().toStdString(); }
    void SetOnEdited(std::function<void()> handler) override { onEdited_ = std::move(handler); }
    void SetReadOnly(bool readOnly) override { setReadOnly(readOnly); }
    void SelectAll() override { selectAll(); }
    int TextRoom() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void CountChange(const QString& changed);
    void KeepUndoWithinBudget();

    std::function<void()> onEdited_;
    QString countedText_;
    qsizetype undoEntries_ = 0;
};

}  // namespace tueftelmond
