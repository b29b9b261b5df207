#include "platform/TForm.hpp"

#include "platform/qt/QtForm.hpp"
#include "platform/qt/QtStyling.hpp"
#include "platform/qt/TNative.hpp"

namespace tueftelmond {

TForm::TForm() : TControl(nullptr, TNative::TopLevel<QtForm>()) {
    SetColor(clBtnFace);
    WidgetOf<QtForm>(*this).SetOnClosed([this] { NotifyClosed(); });
}

TForm::~TForm() { WidgetOf<QtForm>(*this).SetOnClosed(nullptr); }

void TForm::SetCaption(std::string_view caption) {
    caption_ = caption;
    WidgetOf<QtForm>(*this).setWindowTitle(ToQString(caption));
}

void TForm::SetClientSize(int width, int height) {
    WidgetOf<QtForm>(*this).setFixedSize(width, height);
}

void TForm::SetColor(TColor color) { SetBackground(WidgetOf<QtForm>(*this), color); }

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
