#pragma once

#include "platform/TMessageForm.hpp"
#include "platform/win32/Win32Part.hpp"

namespace tueftelmond {

// The system's icon of a box's kind, as its own message boxes show it, loaded at the size of
// the window's density.
class Win32BoxIcon : public Win32Part<NativeControl> {
public:
    Win32BoxIcon(const NativeControl& parent, TMsgDlgType type);

private:
    void ShowIcon();

    TMsgDlgType type_;
    IconHandle icon_;
};

}  // namespace tueftelmond
