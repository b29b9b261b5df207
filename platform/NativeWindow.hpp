#pragma once

#include "platform/NativeControl.hpp"

namespace tueftelmond {

enum class TWindowKind {
    // A form: a single fixed border, the system menu, minimise and maximise boxes.
    Form,
    // A message box: a dialog frame with only a close box, owned by another window.
    Box,
};

// A top-level window. SetBounds is not used; SetText sets its caption, SetColours fills its
// client area, SetEnabled(false) makes it refuse input while a box is open over it.
class NativeWindow : public NativeControl {
public:
    virtual void SetClientSize(TSize size) = 0;
    // The window with its frame, for the client size set.
    virtual TSize OuterSize() const = 0;
    // The part of the screen the window may stand in (where it stands, or where it will be
    // shown), and its outer rectangle in it.
    virtual TRect WorkArea() const = 0;
    virtual TRect OuterRect() const = 0;
    // Puts the window's outer top-left corner there.
    virtual void MoveTo(TPoint place) = 0;
    // The window the box stands over, for the window system's stacking; the layer disables
    // the program's windows itself.
    virtual void SetOwner(NativeWindow& owner) = 0;

    // Showing makes the window the active one; hiding gives nothing focus of its own.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool Shown() const = 0;
    virtual bool Active() const = 0;
    // Shown again at its place and size after it was minimised.
    virtual void Restore() = 0;
    // Runs the window system's events until EndModal; a box waits so.
    virtual void RunModal() = 0;
    virtual void EndModal() = 0;
};

}  // namespace tueftelmond
