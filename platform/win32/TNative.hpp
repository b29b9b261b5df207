#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/TAccessibleRole.hpp"
#include "platform/TColor.hpp"
#include "platform/TFont.hpp"
#include "platform/TGeometry.hpp"

namespace tueftelmond {

class NativeControl;
class TControl;

using FontHandle = std::shared_ptr<std::remove_pointer_t<HFONT>>;
using BrushHandle = std::shared_ptr<std::remove_pointer_t<HBRUSH>>;
using MessageHandler = std::function<std::optional<LRESULT>(UINT, WPARAM, LPARAM)>;

struct IconDeleter {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
using IconHandle = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

// The window of a native part and what Windows does not keep for it: what the layer told it
// at 96 dpi (to be applied again when the density changes), its colours, its component name
// and the handlers the backend's window procedures call. Its window goes with it.
class TNative {
public:
    // Below it lie IDOK, IDCANCEL and the other IDs Windows gives a meaning of its own.
    static constexpr int kFirstControlId = 100;

    // A top-level window of one of the layer's classes.
    TNative(const wchar_t* windowClass, DWORD style, DWORD extendedStyle);
    // A child window of a standard or of the layer's own class, with the next control ID of
    // its top-level window (a box's button the dialogs' IDOK), in the system's message font
    // until it is given one.
    TNative(const NativeControl& parent, const wchar_t* windowClass, DWORD style,
            DWORD extendedStyle = 0);
    TNative(const TNative&) = delete;
    TNative& operator=(const TNative&) = delete;
    virtual ~TNative();

    HWND Window() const { return window_; }
    const std::string& Name() const { return name_; }
    int Dpi() const;

    void SetName(std::string_view name);
    void SetBounds(const TRect& bounds);
    void SetFont(const TFont& font);
    void SetColours(TColor::Rgb text, std::optional<TColor::Rgb> background);
    void SetLabelled(const NativeControl& labelled);
    void SetAccessible(TAccessibleRole role, std::string_view name, std::string_view description);
    int TextWidth(std::string_view text) const;

    std::wstring WindowText() const;
    HFONT Font() const { return font_.get(); }
    COLORREF TextColour() const;
    // The part's own background, else its parent's.
    HBRUSH Background() const;
    using Drawing = std::function<void(HDC context, RECT area)>;
    // Paints the window of the layer's own class on its background, in its font and its text
    // colour, by the drawing.
    void PaintWith(const Drawing& draw) const;
    // The window is painted so from now on; its focus frame follows the keyboard cues.
    void DrawnBy(Drawing draw);
    // Everything told at 96 dpi applied again at the density of the top-level window.
    void FollowDpi();

    // Runs before the window class's own handling; an answer ends it.
    MessageHandler onMessage;
    // A button's press and a field's change, from its parent's WM_COMMAND.
    std::function<void()> onClick;
    std::function<void()> onChange;
    // What a part adds to FollowDpi: its glyph, its icon, its lines.
    std::function<void()> onDpiChanged;
    // A top-level window's: its keys, tried before a message is dispatched, its check whether
    // its focus moved, after each message it got, and its density.
    std::function<bool(const MSG&)> dialogKeys;
    std::function<void()> noteFocus;
    int dpi = 0;
    // A top-level window's icons, loaded at its density, the ID its next child gets, and
    // whether its button is the dialogs' IDOK.
    IconHandle bigIcon;
    IconHandle smallIcon;
    int nextControlId = kFirstControlId;
    bool buttonIsOk = false;

private:
    void ApplyFont();

    HWND window_ = nullptr;
    std::string name_;
    std::optional<TRect> bounds_;
    std::optional<TFont> font96_;
    FontHandle font_;
    std::optional<TColor::Rgb> text_;
    BrushHandle background_;
};

// The part of a control, for the backend and its tests.
TNative& TNativeOf(const TControl& control);
// The part whose window this is, if it is one of the layer's.
TNative* NativeOf(HWND window);
HWND WindowOf(const TControl& control);

COLORREF ColorRefOf(TColor::Rgb rgb);
// Pixels of the density at 96 dpi, rounded up, so that what is measured fits when scaled.
int Unscaled(int pixels, int dpi);
// An icon resource of the module (of the system's for none) made at the given size, owned by
// the caller: a shared one would come back in the size it was first loaded in.
IconHandle IconOf(HINSTANCE module, const wchar_t* resource, int width, int height);

}  // namespace tueftelmond
