#pragma once

#include <optional>
#include <string>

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
        element_.Listen(
            "click", [pressed = std::move(handler)](const DomEvent&) { pressed(); }, Window());
    }
    void SetEnabled(bool enabled) override {
        enabled_ = enabled;
        WebPart::SetEnabled(enabled);
    }
    void DrawAsDefault(bool isDefault) override {
        element_.ToggleAttribute("data-default", isDefault);
    }

    void SetGlyph(const Glyph* glyph, TColor::Rgb colour) override {
        drawn_ = glyph;
        colour_ = colour;
        DrawGlyph();
    }

private:
    // What the glyph's element shows: the page would build the same picture anew for nothing.
    struct DrawnGlyph {
        const Glyph* glyph;
        TColor::Rgb colour;
        bool enabled;
        friend bool operator==(const DrawnGlyph&, const DrawnGlyph&) = default;
    };

    void DrawGlyph();

    PageElement glyph_;
    PageElement caption_;
    std::string captionText_;
    bool enabled_ = true;
    const Glyph* drawn_ = nullptr;
    TColor::Rgb colour_{};
    std::optional<DrawnGlyph> shown_;
};

}  // namespace tueftelmond
