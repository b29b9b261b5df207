#pragma once

#include <windows.h>

#include <string_view>

namespace tueftelmond {

// Ends the program with exit code 1 when Windows refuses what it cannot do without, as the
// Linux build does without a display: one line on standard error, the program's name first,
// then what failed and Windows' reason, and the same in a message box while one can be shown.
[[noreturn]] void EndWithError(std::wstring_view what, DWORD error);

}  // namespace tueftelmond
