#pragma once

#include <windows.h>

#include <functional>
#include <optional>

namespace tueftelmond {

// Handling added to a window of any class, standard or the layer's own: `before` sees each
// message first and may answer it, `after` sees it once the window's own procedure has.
// comctl32's SetWindowSubclass finds its chain through a window property on every message,
// which under Wine is a round trip to the server; these hooks live in the program's memory.
struct WindowHook {
    std::function<std::optional<LRESULT>(UINT message, WPARAM wParam, LPARAM lParam)> before;
    std::function<void(UINT message)> after;
};

void AddWindowHook(HWND window, WindowHook hook);

}  // namespace tueftelmond
