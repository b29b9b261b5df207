#include "platform/win32/Dpi.hpp"

#include <windows.h>

namespace tueftelmond {

int ScreenDpi() {
    static const int dpi = static_cast<int>(GetDpiForSystem());
    return dpi;
}

int Scaled(int pixelsAt96Dpi) {
    return MulDiv(pixelsAt96Dpi, ScreenDpi(), USER_DEFAULT_SCREEN_DPI);
}

}  // namespace tueftelmond
