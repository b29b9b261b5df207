#pragma once

#include <string>
#include <string_view>

#include "platform/NativeButton.hpp"
#include "platform/TBitBtnKind.hpp"
#include "platform/TControl.hpp"

namespace tueftelmond {

// A push button with an 18 by 18 glyph left of its caption. An "&" in the caption marks the
// next letter as the button's accelerator. Which button is drawn as the default is decided by
// its form, so the button never claims that role by itself.
class TBitBtn : public TControl {
public:
    static constexpr int kGlyphSize = 18;

    explicit TBitBtn(TControl& parent);

    void SetCaption(std::string_view caption);
    const std::string& Caption() const;
    void SetKind(TBitBtnKind kind);
    TBitBtnKind Kind() const;
    // Called with the button as sender on every press: click, Space, Enter or accelerator.
    void SetOnClick(TNotifyEvent handler);
    // Presses the button: runs its handler, reporting whatever escapes it.
    void Click();
    // Draws or drops the frame of the button that Enter presses; its form decides which.
    void ShowAsDefault(bool isDefault);

    bool TabStop() const override { return true; }

private:
    NativeButton& Button() const;
    void DrawColours() override;
    void Describe() override;

    std::string caption_;
    TBitBtnKind kind_ = TBitBtnKind::bkCustom;
    TNotifyEvent onClick_;
};

}  // namespace tueftelmond
