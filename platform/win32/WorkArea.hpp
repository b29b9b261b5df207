#pragma once

#include <windows.h>

#include "platform/TGeometry.hpp"

namespace tueftelmond {

// The part of the monitor the window is on (the primary one for none) that windows may take,
// without the taskbar.
TRect WorkAreaNear(HWND window);

}  // namespace tueftelmond
