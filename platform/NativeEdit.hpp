#pragma once

#include <functional>
#include <string>

#include "platform/NativeControl.hpp"

namespace tueftelmond {

// A one-line text field. Its text, set by SetText, is shown from its start.
class NativeEdit : public NativeControl {
public:
    // What the field shows now, as the user may have typed it.
    virtual std::string Text() const = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
    virtual void SelectAll() = 0;
    // The width the text has inside the field's frame and margins, in pixels at 96 dpi.
    virtual int TextRoom() const = 0;
    // Called after every change of the text by the user.
    virtual void SetOnEdited(std::function<void()> handler) = 0;
};

}  // namespace tueftelmond
