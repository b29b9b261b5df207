#pragma once

#include <windows.h>

namespace tueftelmond {

// The layout is given at 96 dots per inch; each window is laid out at the density of its
// top-level window, which starts at its monitor's and follows WM_DPICHANGED.
int DpiOf(HWND window);
int Scaled(int pixelsAt96Dpi, int dpi);

// Windows' answers at a density. The functions for it came with Windows 10 1607; they are
// looked up when first needed, and where they are missing every window has the system's
// density, for which the older functions answer.
RECT FrameAtDpi(RECT client, DWORD style, DWORD extendedStyle, int dpi);
NONCLIENTMETRICSW NonClientMetricsAtDpi(int dpi);
int SystemMetricAtDpi(int index, int dpi);

}  // namespace tueftelmond
