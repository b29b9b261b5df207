#include "platform/NativeFactory.hpp"
#include "platform/win32/Win32Part.hpp"

namespace tueftelmond {

// Windows' own static text.
std::unique_ptr<NativeControl> MakeNativeLabel(NativeControl& parent) {
    return std::make_unique<Win32Part<NativeControl>>(parent, L"Static", SS_LEFT | SS_NOPREFIX);
}

}  // namespace tueftelmond
