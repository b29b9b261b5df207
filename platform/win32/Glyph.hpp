#pragma once

#include <windows.h>

#include "platform/TBitBtnKind.hpp"

namespace tueftelmond {

// A button kind's glyph drawn as an icon of the given size: a green check mark for bkOK, a
// teal question mark for bkHelp, each in the shade that reads on the theme's button face;
// none for bkCustom. The caller owns the icon.
HICON CreateGlyph(TBitBtnKind kind, int size);

}  // namespace tueftelmond
