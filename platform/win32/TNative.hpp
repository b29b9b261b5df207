#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>

#include "platform/TBitBtnKind.hpp"
#include "platform/TColor.hpp"
#include "platform/TControl.hpp"
#include "platform/TFont.hpp"

namespace tueftelmond {

using FontHandle = std::shared_ptr<std::remove_pointer_t<HFONT>>;
using BrushHandle = std::shared_ptr<std::remove_pointer_t<HBRUSH>>;
using MessageHandler = std::function<std::optional<LRESULT>(UINT, WPARAM, LPARAM)>;

struct IconDeleter {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
using IconHandle = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

// A control's window and what Windows does not keep for it: the font it inherits or owns,
// its colours, and the handlers the backend's window procedures call. Child windows go with
// their parent window; only a top-level window is destroyed through its control.
struct TNative {
    // Below it lie IDOK, IDCANCEL and the other IDs Windows gives a meaning of its own.
    static constexpr int kFirstControlId = 100;

    HWND window = nullptr;
    // The control the window belongs to; none for a message box.
    TControl* control = nullptr;
    FontHandle font;
    TColor textColor = clWindowText;
    BrushHandle background;
    // Runs before the window class's own handling; an answer ends it.
    MessageHandler onMessage;
    // A button's press, from its parent's WM_COMMAND.
    std::function<void()> onClick;
    // A top-level window's dialog keys, tried before a message is dispatched, and its check
    // whether its focus moved, after each message it got and after the layer set the focus.
    std::function<bool(const MSG&)> dialogKeys;
    std::function<void()> noteFocus;
    // The control of a form that had the focus when the form lost it, and the focus the
    // form's rules last heard of.
    HWND lastFocus = nullptr;
    HWND knownFocus = nullptr;
    SIZE clientSize{};
    bool shown = false;
    // A top-level window's icons, loaded at its density, and the ID its next child gets.
    IconHandle bigIcon;
    IconHandle smallIcon;
    int nextControlId = kFirstControlId;
    IconHandle glyph;
    // What the program gave at 96 dpi, to be laid out again when the density changes: the
    // bounds, the control's own font and its glyph. A top-level window keeps its density.
    std::optional<RECT> designBounds;
    std::optional<TFont> designFont;
    TBitBtnKind glyphKind = TBitBtnKind::bkCustom;
    int dpi = 0;

    TNative() = default;
    TNative(const TNative&) = delete;
    TNative& operator=(const TNative&) = delete;
    ~TNative() = default;

    // A child window of a standard or of the backend's own class in the parent's window, with
    // the next control ID of its top-level window; it takes the parent's font and text colour
    // until it is given its own.
    static std::unique_ptr<TNative> Child(const TControl& parent, const wchar_t* windowClass,
                                          DWORD style, DWORD extendedStyle = 0);
};

// The native part of the control whose window this is, if it is one of the layer's.
TNative* NativeOf(HWND window);
TNative& NativeOf(const TControl& control);
// The window of a control, for the backend and its tests.
HWND WindowOf(const TControl& control);

// A colour as text is drawn in it on the theme's button face: system colours as they are,
// fixed ones made readable on the face.
COLORREF ColorRefOf(TColor color);
// The colour exactly.
COLORREF ColorRefOf(TColor::Rgb rgb);
// The font at a density: its height is the characters' height, not the cell's.
FontHandle FontOf(const TFont& font, int dpi);
BrushHandle BrushOf(TColor color);
// An icon resource of the module (of the system's for none) made at the given size, owned by
// the caller: a shared one would come back in the size it was first loaded in.
IconHandle IconOf(HINSTANCE module, const wchar_t* resource, int width, int height);

}  // namespace tueftelmond
