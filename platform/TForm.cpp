#include "platform/TForm.hpp"

#include "platform/TBitBtn.hpp"

namespace tueftelmond {
namespace {

TBitBtn* FirstOkButton(const TControl& control) {
    for (const std::unique_ptr<TControl>& child : control.Controls()) {
        auto* button = dynamic_cast<TBitBtn*>(child.get());
        if (button != nullptr && button->Kind() == TBitBtnKind::bkOK) return button;
        if (TBitBtn* inside = FirstOkButton(*child)) return inside;
    }
    return nullptr;
}

}  // namespace

const std::string& TForm::Caption() const { return caption_; }

TBitBtn* TForm::DefaultButton() const { return FirstOkButton(*this); }

void TForm::SetTabOrder(std::initializer_list<TControl*> chain) {
    tabOrder_.assign(chain.begin(), chain.end());
    ApplyTabOrder();
}

const std::vector<TControl*>& TForm::TabOrder() const { return tabOrder_; }

void TForm::SetOnClosed(std::function<void()> handler) { onClosed_ = std::move(handler); }

void TForm::NotifyClosed() const {
    if (onClosed_) onClosed_();
}

}  // namespace tueftelmond
