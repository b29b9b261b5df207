#pragma once

#include <functional>
#include <optional>

#include "platform/Glyph.hpp"
#include "platform/NativeControl.hpp"

namespace tueftelmond {

// A push button: its caption, and an 18 by 18 glyph left of it where it has one.
class NativeButton : public NativeControl {
public:
    // The glyph and its colour on the face of the moment; none for no glyph. A disabled
    // button draws it in kDisabledGlyph over kDisabledGlyphHighlight, one pixel down and right.
    virtual void SetGlyph(const Glyph* glyph, TColor::Rgb colour) = 0;
    // The frame of the button that Enter presses.
    virtual void DrawAsDefault(bool isDefault) = 0;
    // The size the button needs for its caption and glyph, at 96 dpi.
    virtual TSize NaturalSize() const = 0;
    // Called on every press by the pointer, Space, or a screen reader's action; the keys the
    // layer decides on (Enter, accelerators) do not come here.
    virtual void SetOnPress(std::function<void()> handler) = 0;
};

}  // namespace tueftelmond
