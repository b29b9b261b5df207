/*
 * Wraps the standard push button for the layer. A press arrives through onClick and goes on to the
 * handler set by SetOnPress, while a new glyph or a change of density leads to ShowGlyph, which
 * makes the icon anew. Sizes are reckoned at 96 dpi and scaled elsewhere.
 */
#include <algorithm>
#include <string>

#include "platform/NativeFactory.hpp"
#include "platform/win32/Dpi.hpp"
#include "platform/win32/Glyph.hpp"
#include "platform/win32/Win32Part.hpp"
#include "platform/win32/Win32Text.hpp"

namespace tueftelmond {
namespace {

// The size Windows' own dialogs give their buttons at 96 dpi, and the room around a caption.
constexpr TSize kDialogButton{75, 23};
constexpr int kCaptionMargin = 8;
constexpr int kGlyphSpacing = 4;

// Windows' own push button, its glyph an icon drawn at the window's density.
class Win32Button : public Win32Part<NativeButton> {
public:
    explicit Win32Button(const NativeControl& parent)
        : Win32Part(parent, L"Button", WS_TABSTOP | BS_PUSHBUTTON) {
        // Looks up onPress_ at each press, so the handler may be set, replaced or left empty after
        // construction.
        onClick = [this] {
            if (onPress_) onPress_();
        };
        onDpiChanged = [this] { ShowGlyph(); };
    }

    void SetOnPress(std::function<void()> handler) override { onPress_ = std::move(handler); }

    void SetGlyph(const Glyph* glyph, TColor::Rgb colour) override {
        // Only the pointer is kept and it is read again when the density changes, so the glyph
        // must outlive its use here.
        glyph_ = glyph;
        glyphColour_ = colour;
        ShowGlyph();
    }

    void DrawAsDefault(bool isDefault) override {
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(Window(), GWL_STYLE));
        // Push and default button differ only in the type bits of the style; when these already
        // fit, the button is spared a redraw.
        if (((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) == isDefault) return;
        SendMessageW(Window(), BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }

    TSize NaturalSize() const override {
        const int glyph = glyph_ != nullptr ? Glyph::kGrid + kGlyphSpacing : 0;
        // Without a glyph, a caption 40 wide needs 40 + 16 = 56 and gets the minimum of 75, while
        // one 80 wide gets 96.
        const int width = TextWidth(Narrow(WindowText())) + 2 * kCaptionMargin + glyph;
        return {std::max(kDialogButton.width, width), kDialogButton.height};
    }

private:
    void ShowGlyph() {
        // With the glyph gone but an icon still showing, it goes on, so that a null icon clears
        // the button.
        if (glyph_ == nullptr && icon_ == nullptr) return;
        IconHandle icon = glyph_ != nullptr
                              ? GlyphIcon(*glyph_, glyphColour_, Scaled(Glyph::kGrid, Dpi()),
                                          IsWindowEnabled(Window()) == FALSE)
                              : nullptr;
        // The button gets the new icon before the assignment below destroys the old one, so it
        // never holds a dead handle.
        SendMessageW(Window(), BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon.get()));
        icon_ = std::move(icon);
    }

    const Glyph* glyph_ = nullptr;
    TColor::Rgb glyphColour_{};
    IconHandle icon_;
    std::function<void()> onPress_;
};

}  // namespace

std::unique_ptr<NativeButton> MakeNativeButton(NativeControl& parent) {
    return std::make_unique<Win32Button>(parent);
}

}  // namespace tueftelmond
