/*
 * Finds the window's monitor and turns its work area from edges into place and size.
 */
#include "platform/win32/WorkArea.hpp"

namespace tueftelmond {

TRect WorkAreaNear(HWND window) {
    MONITORINFO info{};
    // GetMonitorInfoW fails unless the size is set.
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &info);
    const RECT& work = info.rcWork;
    return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

}  // namespace tueftelmond
