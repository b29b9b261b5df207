#pragma once

#include <QWidget>

namespace tueftelmond {

class TForm;
class TopLevelWindow;

// The window behind a TForm: fixed in size, centred when first shown, and reporting to its
// form's rules what happens to it: its keys (through the KeyTranslator), its focus changes,
// its closing.
class QtForm : public QWidget {
public:
    QtForm();
    ~QtForm() override;

    // The form this window shows; the form sets it, and clears it when it goes.
    void SetForm(TForm* form);
    TForm* Form() const;

protected:
    void setVisible(bool visible) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TopLevelWindow* topLevel_;
    TForm* form_ = nullptr;
    QMetaObject::Connection focusWatch_;
    bool shownBefore_ = false;
};

}  // namespace tueftelmond
