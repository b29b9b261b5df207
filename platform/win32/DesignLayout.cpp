/*
 * Puts a control's 96-dpi bounds, font and glyph onto its window at the window's current density.
 * Laying out a form walks the tree parent first, because a child without a font of its own takes
 * the one its parent has just been given.
 */
#include "platform/win32/DesignLayout.hpp"

#include "platform/TBitBtn.hpp"
#include "platform/win32/Dpi.hpp"
#include "platform/win32/Glyph.hpp"

namespace tueftelmond {
namespace {

// A control with a font of its own gets it at the new density; the others take their
// parent's, which is new too.
void LayOutAgain(const TControl& control, const FontHandle& inherited, int dpi) {
    TNative& native = NativeOf(control);
    if (native.designFont) {
        ApplyFont(native, FontOf(*native.designFont, dpi));
    } else if (inherited) {
        ApplyFont(native, inherited);
    }
    PlaceAtDpi(native);
    ShowGlyph(native);
    for (const std::unique_ptr<TControl>& child : control.Controls())
        LayOutAgain(*child, native.font, dpi);
}

}  // namespace

void PlaceAtDpi(const TNative& native) {
    if (!native.designBounds) return;
    const RECT& bounds = *native.designBounds;
    const int dpi = DpiOf(native.window);
    // Width and height are scaled by themselves, not as the difference of scaled edges, so
    // controls of equal size stay equal wherever they sit: at 120 dpi a width of 75 becomes 94.
    MoveWindow(native.window, Scaled(bounds.left, dpi), Scaled(bounds.top, dpi),
               Scaled(bounds.right - bounds.left, dpi), Scaled(bounds.bottom - bounds.top, dpi),
               TRUE);
}

void ShowGlyph(TNative& native) {
    if (native.glyphKind == TBitBtnKind::bkCustom && native.glyph == nullptr) return;
    IconHandle glyph(
        CreateGlyph(native.glyphKind, Scaled(TBitBtn::kGlyphSize, DpiOf(native.window))));
    // The button gets the new icon before the assignment below replaces the handle it has shown
    // until now.
    SendMessageW(native.window, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(glyph.get()));
    native.glyph = std::move(glyph);
}

void ApplyFont(TNative& native, FontHandle font) {
    // WM_SETFONT does not hand the font over, so native.font keeps it while the window uses it.
    native.font = std::move(font);
    SendMessageW(native.window, WM_SETFONT, reinterpret_cast<WPARAM>(native.font.get()), TRUE);
}

void LayOutAgain(const TControl& form) { LayOutAgain(form, nullptr, DpiOf(WindowOf(form))); }

}  // namespace tueftelmond
