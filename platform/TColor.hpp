#pragma once

#include <cstdint>

namespace tueftelmond {

// The colours the window system names; they follow the desktop's theme.
enum class TSystemColor { BtnFace, WindowText };

// A colour as the window system names it, or as a fixed RGB value.
class TColor {
public:
    struct Rgb {
        std::uint8_t red;
        std::uint8_t green;
        std::uint8_t blue;
        friend constexpr bool operator==(Rgb, Rgb) = default;
    };

    static constexpr TColor System(TSystemColor color) { return TColor(true, color, {}); }
    static constexpr TColor Fixed(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        return TColor(false, TSystemColor::BtnFace, Rgb{red, green, blue});
    }

    constexpr bool IsSystem() const { return isSystem_; }
    constexpr TSystemColor SystemColor() const { return system_; }
    constexpr Rgb FixedRgb() const { return rgb_; }

private:
    constexpr TColor(bool isSystem, TSystemColor system, Rgb rgb)
        : isSystem_(isSystem), system_(system), rgb_(rgb) {}

    bool isSystem_;
    TSystemColor system_;
    Rgb rgb_;
};

inline constexpr TColor clBtnFace = TColor::System(TSystemColor::BtnFace);
inline constexpr TColor clWindowText = TColor::System(TSystemColor::WindowText);
inline constexpr TColor clNavy = TColor::Fixed(0, 0, 128);

}  // namespace tueftelmond
