#pragma once

#include "platform/NativeButton.hpp"
#include "platform/win32/Win32Part.hpp"

namespace tueftelmond {

// Windows' own push button, its glyph an icon drawn at the window's density.
class Win32Button : public Win32Part<NativeButton> {
public:
    explicit Win32Button(const NativeControl& parent);

    void SetEnabled(bool enabled) override;
    void SetGlyph(const Glyph* glyph, TColor::Rgb colour) override;
    void DrawAsDefault(bool isDefault) override;
    TSize NaturalSize() const override;
    void SetOnPress(std::function<void()> handler) override;

private:
    void ShowGlyph();

    const Glyph* glyph_ = nullptr;
    TColor::Rgb glyphColour_{};
    IconHandle icon_;
    std::function<void()> onPress_;
};

}  // namespace tueftelmond
