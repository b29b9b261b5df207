#pragma once

#include <windows.h>

#include "platform/TGeometry.hpp"

namespace tueftelmond {

// The part of a monitor that windows may take, without the taskbar: of the monitor the
// window is on, or the primary one for none.
TRect WorkAreaOf(HMONITOR monitor);
TRect WorkAreaNear(HWND window);

}  // namespace tueftelmond
