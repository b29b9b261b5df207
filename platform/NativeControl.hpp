#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/TAccessibleRole.hpp"
#include "platform/TColor.hpp"
#include "platform/TFont.hpp"
#include "platform/TGeometry.hpp"

namespace tueftelmond {

class TControl;

// The window system's side of one part of a window: what the layer tells it to show, and the
// few answers only the window system has. Every decision is the layer's; a backend shows what
// it is told. Places and sizes are in pixels at 96 dpi, relative to the parent's client area;
// a backend scales them to the screen's density. A backend may hold back what it is told and
// apply it all at once (when the window is first shown, or when the current event has been
// handled), as long as the answers below are true at the time they are asked.
class NativeControl {
public:
    NativeControl() = default;
    NativeControl(const NativeControl&) = delete;
    NativeControl& operator=(const NativeControl&) = delete;
    virtual ~NativeControl() = default;

    // The component's name, by which tests and accessibility tools find the part.
    virtual void SetName(std::string_view name) = 0;
    virtual void SetBounds(const TRect& bounds) = 0;
    // The caption, title, field text or message, as UTF-8. An "&" in a button's caption marks
    // its accelerator; every other text is shown as it is, never as markup.
    virtual void SetText(std::string_view text) = 0;
    // The font's colour is not used: colours come resolved through SetColours.
    virtual void SetFont(const TFont& font) = 0;
    // The text colour and, where the part fills its background, the background, as the layer
    // resolved them on the theme of the moment.
    virtual void SetColours(TColor::Rgb text, std::optional<TColor::Rgb> background) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // The whole text, shown when the pointer rests on the part; none for "".
    virtual void SetToolTip(std::string_view text) = 0;
    // What screen readers are told: the role, the name, and what is read after the name.
    virtual void SetAccessible(TAccessibleRole role, std::string_view name,
                               std::string_view description) = 0;

    // Whether the part has the keyboard focus within its window (also while another window is
    // active), whether it can take it now (shown and enabled), and giving it to it.
    virtual bool HasFocus() const = 0;
    virtual bool CanFocus() const = 0;
    virtual void SetFocus() = 0;

    // How wide the text is drawn in the part's font, in pixels at 96 dpi.
    virtual int TextWidth(std::string_view text) const = 0;
};

// The native part of a control, for backends and their tests to cast to their own type.
NativeControl& NativeOf(const TControl& control);

}  // namespace tueftelmond
