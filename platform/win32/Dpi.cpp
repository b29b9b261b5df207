#include "platform/win32/Dpi.hpp"

#include "platform/win32/TNative.hpp"

namespace tueftelmond {

int DpiOf(HWND window) {
    if (window == nullptr) return static_cast<int>(GetDpiForSystem());
    const TNative* topLevel = NativeOf(GetAncestor(window, GA_ROOT));
    if (topLevel != nullptr && topLevel->dpi != 0) return topLevel->dpi;
    const UINT dpi = GetDpiForWindow(window);
    return static_cast<int>(dpi != 0 ? dpi : GetDpiForSystem());
}

int Scaled(int pixelsAt96Dpi, int dpi) {
    return MulDiv(pixelsAt96Dpi, dpi, USER_DEFAULT_SCREEN_DPI);
}

}  // namespace tueftelmond
