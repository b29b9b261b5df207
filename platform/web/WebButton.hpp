#pragma once

#include "platform/NativeButton.hpp"
#include "platform/web/DomEvents.hpp"
#include "platform/web/WebPart.hpp"

namespace tueftelmond {

// A <button>: its glyph, then its caption with the accelerator's character underlined. The
// button of a box is the box's "ok".
class WebButton : public WebPart<NativeButton> {
public:
    WebButton(const NativeControl& parent, bool inBox);

    void SetText(std::string_view text) override;
    TSize NaturalSize() const override;
    void SetOnPress(std::function<void()> handler) override {
        Listen(element_, "click",
               [pressed = std::move(handler)](const emscripten::val&) { pressed(); });
    }
    void DrawAsDefault(bool isDefault) override {
        element_.call<bool>("toggleAttribute", emscripten::val("data-default"), isDefault);
    }

    void SetGlyph(const Glyph* glyph, TColor::Rgb colour) override {
        drawn_ = glyph;
        colour_ = colour;
        DrawGlyph();
    }

private:
    void DrawGlyph();

    emscripten::val glyph_;
    emscripten::val caption_;
    const Glyph* drawn_ = nullptr;
    TColor::Rgb colour_{};
};

}  // namespace tueftelmond
