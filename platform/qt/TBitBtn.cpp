#include "platform/TBitBtn.hpp"

#include "platform/qt/QtButton.hpp"
#include "platform/qt/QtStyling.hpp"
#include "platform/qt/TNative.hpp"

namespace tueftelmond {

TBitBtn::TBitBtn(TControl& parent) : TControl(&parent, TNative::Child<QtButton>(parent)) {
    auto& button = WidgetOf<QtButton>(*this);
    QObject::connect(&button, &QPushButton::clicked, &button, [this] { Click(); });
}

void TBitBtn::SetCaption(std::string_view caption) {
    caption_ = caption;
    WidgetOf<QtButton>(*this).setText(ToQString(caption));
}

void TBitBtn::SetKind(TBitBtnKind kind) {
    kind_ = kind;
    WidgetOf<QtButton>(*this).SetKind(kind);
}

}  // namespace tueftelmond
