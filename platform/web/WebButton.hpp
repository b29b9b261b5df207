#pragma once

#include <functional>

#include "platform/NativeButton.hpp"
#include "platform/web/WebPart.hpp"

namespace tueftelmond {

// A <button>: its glyph, then its caption with the accelerator's character underlined. The
// button of a box is the box's "ok".
class WebButton : public WebPart<NativeButton> {
public:
    WebButton(const NativeControl& parent, bool inBox);

    void SetText(std::string_view text) override;
    void SetEnabled(bool enabled) override;
    void SetGlyph(const Glyph* glyph, TColor::Rgb colour) override;
    void DrawAsDefault(bool isDefault) override;
    TSize NaturalSize() const override;
    void SetOnPress(std::function<void()> handler) override;

private:
    void DrawGlyph();

    emscripten::val glyph_;
    emscripten::val caption_;
    const Glyph* drawn_ = nullptr;
    TColor::Rgb colour_{};
    std::function<void()> onPress_;
};

}  // namespace tueftelmond
