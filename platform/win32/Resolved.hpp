#pragma once

#include <windows.h>

namespace tueftelmond {

// A function of a DLL looked up while running, for one that an older Windows lacks or one
// not worth loading its DLL for at every start; null where it is missing.
template <typename Function>
Function Resolved(HMODULE module, const char* name) {
    // Through the generic function type, which casts to any other without a warning.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace tueftelmond
