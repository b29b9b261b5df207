#pragma once

#include <windows.h>

namespace tueftelmond {

// The layout is given at 96 dots per inch; each window is laid out at the density of its
// top-level window, which starts at its monitor's and follows WM_DPICHANGED.
int DpiOf(HWND window);
int Scaled(int pixelsAt96Dpi, int dpi);

}  // namespace tueftelmond
