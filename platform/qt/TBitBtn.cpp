#include "platform/TBitBtn.hpp"

#include "platform/Accelerator.hpp"
#include "platform/qt/QtButton.hpp"
#include "platform/qt/QtNative.hpp"
#include "platform/qt/QtStyling.hpp"

namespace tueftelmond {

TBitBtn::TBitBtn(TControl& parent) : TControl(&parent, TNative::Child<QtButton>(parent)) {
    auto& button = WidgetOf<QtButton>(*this);
    QObject::connect(&button, &QPushButton::clicked, &button, [this] { Click(); });
}

// Qt would make the marked letter a shortcut of its own, pressed with Alt; the form's rules
// decide what an accelerator presses. The letter stays underlined, and screen readers hear
// Alt and the letter as the button's key.
void TBitBtn::SetCaption(std::string_view caption) {
    caption_ = caption;
    auto& button = WidgetOf<QtButton>(*this);
    button.setText(ToQString(caption));
    button.setShortcut(QKeySequence());
    button.setAccessibleName(ToQString(WithoutAccelerator(caption)));
    const char accelerator = AcceleratorOf(caption);
    button.SetAccelerator(accelerator == 0 ? QKeySequence()
                                           : QKeySequence(Qt::ALT | Qt::Key(accelerator)));
}

void TBitBtn::SetKind(TBitBtnKind kind) {
    kind_ = kind;
    WidgetOf<QtButton>(*this).SetKind(kind);
}

void TBitBtn::ShowAsDefault(bool isDefault) { WidgetOf<QtButton>(*this).setDefault(isDefault); }

}  // namespace tueftelmond
