#pragma once

#include "platform/NativePanel.hpp"
#include "platform/win32/Win32Part.hpp"

namespace tueftelmond {

// A window of the layer's own class, drawn as a raised bevel with its caption centred; its
// focus frame follows the keyboard cues.
class Win32Panel : public Win32Part<NativePanel> {
public:
    explicit Win32Panel(const NativeControl& parent);

private:
    void Draw(HDC context, RECT area) const;
};

}  // namespace tueftelmond
