#pragma once

#include "platform/NativeGroupBox.hpp"
#include "platform/win32/Win32Part.hpp"

namespace tueftelmond {

// A window of the layer's own class, drawn as an etched frame with its caption on the top
// edge, framed while it has the focus and focus frames are shown.
class Win32GroupBox : public Win32Part<NativeGroupBox> {
public:
    explicit Win32GroupBox(const NativeControl& parent);

    void Announce(std::string_view text) override;

private:
    void Draw(HDC context, RECT area) const;
};

}  // namespace tueftelmond
