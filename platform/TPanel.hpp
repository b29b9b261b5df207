#pragma once

#include <string>
#include <string_view>

#include "platform/NativePanel.hpp"
#include "platform/TColor.hpp"
#include "platform/TControl.hpp"

namespace tueftelmond {

// A raised 1-pixel bevel with its caption centred both ways. It is no tab stop, but the arrow
// keys can still move the focus onto it.
class TPanel : public TControl {
public:
    explicit TPanel(TControl& parent);

    void SetCaption(std::string_view caption);
    const std::string& Caption() const;
    void SetColor(TColor color);

private:
    void DrawColours() override;
    void Describe() override;

    std::string caption_;
    TColor color_ = clBtnFace;
};

}  // namespace tueftelmond
