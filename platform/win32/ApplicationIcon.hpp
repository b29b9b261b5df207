#pragma once

#include "platform/win32/TNative.hpp"

namespace tueftelmond {

// Gives a top-level window the application's icon from the program's resources, in the sizes
// of the title bar and of the task switcher at the window's density; again after each change
// of density. Nothing while the application has none.
void ShowApplicationIcon(TNative& native);

}  // namespace tueftelmond
