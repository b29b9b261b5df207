#pragma once

#include <QPushButton>
#include <functional>

#include "platform/TBitBtnKind.hpp"
#include "platform/TControl.hpp"

namespace tueftelmond {

// A push button with an 18 by 18 glyph left of its caption. Which button is drawn as the
// default is decided by its form, so the button never claims that role by itself.
class TBitBtn : public TControl<QPushButton> {
public:
    static constexpr int kGlyphSize = 18;

    explicit TBitBtn(QWidget* parent);

    void SetCaption(const QString& caption);
    void SetKind(TBitBtnKind kind);
    TBitBtnKind Kind() const;
    // Called with the button as sender on every press: click, Space, Enter or accelerator.
    void SetOnClick(std::function<void(QObject* Sender)> handler);

private:
    TBitBtnKind kind_ = TBitBtnKind::bkCustom;
    std::function<void(QObject*)> onClick_;
};

}  // namespace tueftelmond
