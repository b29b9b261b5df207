#pragma once

#include <windows.h>

namespace tueftelmond {

// Gives the window the application's icon from the program's resources, in the sizes of the
// title bar and of the task switcher; nothing while the application has none.
void ShowApplicationIcon(HWND window);

}  // namespace tueftelmond
