#pragma once

#include "platform/TKeyEvent.hpp"

namespace tueftelmond {

// What the window system reports of a top-level window: the backend passes each on as it
// happens, and the layer decides what it means.
class NativeWindowEvents {
public:
    // Every key pressed while the window or one of its parts has the focus, before the part
    // sees it; the backend does what the outcome says.
    virtual TKeyOutcome KeyDown(const TKeyEvent& key) = 0;
    // The focus has moved within the window.
    virtual void FocusChanged() = 0;
    // The window has become the active one, or is no longer.
    virtual void Activated() = 0;
    virtual void Deactivated() = 0;
    // The user asks to close the window (its close button, the system menu, Alt+F4).
    virtual void CloseRequested() = 0;
    // The window has been minimised.
    virtual void Minimised() = 0;
    // The desktop's colours have changed.
    virtual void ThemeChanged() = 0;
    // The work area the window stands in has changed size or density.
    virtual void WorkAreaChanged() = 0;

protected:
    ~NativeWindowEvents() = default;
};

}  // namespace tueftelmond
