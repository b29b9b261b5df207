#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/NativeControl.hpp"

namespace tueftelmond {

// A message box's text: read-only lines, selectable, focusable, that scroll vertically when
// taller than the part. It shows its lines exactly as given by SetText, split only at line
// feeds; the layer wraps them.
class NativeMessageText : public NativeControl {
public:
    virtual int LineHeight() const = 0;
    // The width of the vertical scroll bar that a scrolling text shows.
    virtual int ScrollBarWidth() const = 0;
    // Whether the vertical scroll bar is shown.
    virtual void SetScrolls(bool scrolls) = 0;
    // The first pixel row shown, and showing from another one (the layer keeps it in range).
    virtual int ScrollTop() const = 0;
    virtual void ScrollTo(int top) = 0;
    // What the user selected, "" for nothing, with line feeds as shown.
    virtual std::string SelectedText() const = 0;
    // Called with the wheel's turn, in notches (positive away from the user), over the text.
    virtual void SetOnWheel(std::function<void(int notches)> handler) = 0;
};

}  // namespace tueftelmond
