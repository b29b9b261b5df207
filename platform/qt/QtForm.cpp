#include "platform/qt/QtForm.hpp"

#include <QApplication>
#include <QCloseEvent>

#include "platform/TFormBackend.hpp"
#include "platform/qt/QtNative.hpp"
#include "platform/qt/TopLevelWindow.hpp"

namespace tueftelmond {

QtForm::QtForm() : QWidget(nullptr, Qt::Window), topLevel_(new TopLevelWindow(*this)) {
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this] {
        if (form_ != nullptr) TFormBackend::FocusChanged(*form_);
    });
}

// QWidget's destructor moves the focus away from the children it deletes; by then this is no
// longer a QtForm to report from.
QtForm::~QtForm() { disconnect(focusWatch_); }

void QtForm::SetForm(TForm* form) { form_ = form; }

TForm* QtForm::Form() const { return form_; }

void QtForm::setVisible(bool visible) {
    if (visible && !shownBefore_) {
        shownBefore_ = true;
        create();
        topLevel_->Centre();
        if (form_ != nullptr) {
            if (TControl* first = TFormBackend::FirstFocus(*form_)) {
                WidgetOf<QWidget>(*first).setFocus(Qt::OtherFocusReason);
            }
            TFormBackend::FocusChanged(*form_);
        }
    }
    QWidget::setVisible(visible);
}

void QtForm::closeEvent(QCloseEvent* event) {
    event->accept();
    if (form_ != nullptr) TFormBackend::Closed(*form_);
}

}  // namespace tueftelmond
