#include "platform/TForm.hpp"

#include "platform/qt/QtForm.hpp"
#include "platform/qt/QtNative.hpp"
#include "platform/qt/QtStyling.hpp"

namespace tueftelmond {

TForm::TForm() : TControl(nullptr, TNative::TopLevel<QtForm>()) {
    SetColor(clBtnFace);
    WidgetOf<QtForm>(*this).SetForm(this);
}

TForm::~TForm() { WidgetOf<QtForm>(*this).SetForm(nullptr); }

void TForm::SetCaption(std::string_view caption) {
    caption_ = caption;
    WidgetOf<QtForm>(*this).setWindowTitle(ToQString(caption));
}

void TForm::SetClientSize(int width, int height) {
    WidgetOf<QtForm>(*this).setFixedSize(width, height);
}

void TForm::SetColor(TColor color) { SetBackground(WidgetOf<QtForm>(*this), color); }

// Qt's own focus chain follows the tab order too, for what Qt does with it itself (the order
// in which screen readers list the controls).
void TForm::ApplyTabOrder() {
    QWidget* previous = nullptr;
    for (TControl* control : TabOrder()) {
        QWidget* widget = &WidgetOf<QWidget>(*control);
        if (previous != nullptr) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void TForm::Show() { WidgetOf<QtForm>(*this).show(); }

void TForm::Close() { WidgetOf<QtForm>(*this).close(); }

bool TForm::Visible() const { return WidgetOf<QtForm>(*this).isVisible(); }

}  // namespace tueftelmond
