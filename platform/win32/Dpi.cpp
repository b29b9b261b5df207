/*
 * Answers which density a window is laid out at, and what sizes, frames and metrics are at that
 * density. Every query goes through one table of functions looked up in user32.dll; a null entry
 * makes it fall back to the older call without a density. Callers normally ask DpiOf first and
 * pass its result to the others.
 */
#include "platform/win32/Dpi.hpp"

#include "platform/win32/Resolved.hpp"
#include "platform/win32/TNative.hpp"

namespace tueftelmond {
namespace {

// Windows 10 1607's functions, or none where the system is older.
struct DensityFunctions {
    decltype(&GetDpiForSystem) forSystem = nullptr;
    decltype(&GetDpiForWindow) forWindow = nullptr;
    decltype(&AdjustWindowRectExForDpi) adjustFrame = nullptr;
    decltype(&SystemParametersInfoForDpi) parameters = nullptr;
    decltype(&GetSystemMetricsForDpi) metrics = nullptr;
};

const DensityFunctions& Functions() {
    // Filled once, on the first call. C++ makes other threads wait until the initialization of a
    // local static is done.
    static const DensityFunctions functions = [] {
        HMODULE user32 = GetModuleHandleW(L"user32.dll");
        DensityFunctions found;
        found.forSystem = Resolved<decltype(&GetDpiForSystem)>(user32, "GetDpiForSystem");
        found.forWindow = Resolved<decltype(&GetDpiForWindow)>(user32, "GetDpiForWindow");
        found.adjustFrame =
            Resolved<decltype(&AdjustWindowRectExForDpi)>(user32, "AdjustWindowRectExForDpi");
        found.parameters =
            Resolved<decltype(&SystemParametersInfoForDpi)>(user32, "SystemParametersInfoForDpi");
        found.metrics =
            Resolved<decltype(&GetSystemMetricsForDpi)>(user32, "GetSystemMetricsForDpi");
        return found;
    }();
    return functions;
}

int SystemDpi() {
    if (Functions().forSystem) return static_cast<int>(Functions().forSystem());
    // The screen's device context is borrowed only for this query and has to be given back.
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

}  // namespace

int DpiOf(HWND window) {
    if (window == nullptr) return SystemDpi();
    const TNative* topLevel = NativeOf(GetAncestor(window, GA_ROOT));
    // The density recorded in the top-level window comes before Windows' own answer, so a form and
    // the controls in it work with the same value. Zero means none has been recorded.
    if (topLevel != nullptr && topLevel->dpi != 0) return topLevel->dpi;
    const UINT dpi = Functions().forWindow ? Functions().forWindow(window) : 0;
    // GetDpiForWindow returns 0 for an invalid window; that case ends at the system's density as
    // well.
    return dpi != 0 ? static_cast<int>(dpi) : SystemDpi();
}

int Scaled(int pixelsAt96Dpi, int dpi) {
    // MulDiv rounds to the nearest whole number and multiplies in 64 bits: 15 at 120 dpi is 18.75
    // and becomes 19, and at 96 dpi a value stays as it is.
    return MulDiv(pixelsAt96Dpi, dpi, USER_DEFAULT_SCREEN_DPI);
}

RECT FrameAtDpi(RECT client, DWORD style, DWORD extendedStyle, int dpi) {
    if (Functions().adjustFrame) {
        // Grows the by-value copy outwards from the client area, so left and top may come back
        // negative. FALSE stands for a window without a menu bar.
        Functions().adjustFrame(&client, style, FALSE, extendedStyle, static_cast<UINT>(dpi));
    } else {
        AdjustWindowRectEx(&client, style, FALSE, extendedStyle);
    }
    return client;
}

NONCLIENTMETRICSW NonClientMetricsAtDpi(int dpi) {
    NONCLIENTMETRICSW metrics{};
    // Windows tells the version of the structure by this size and refuses the call without it.
    metrics.cbSize = sizeof metrics;
    if (Functions().parameters) {
        Functions().parameters(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0,
                               static_cast<UINT>(dpi));
    } else {
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    }
    return metrics;
}

int SystemMetricAtDpi(int index, int dpi) {
    return Functions().metrics ? Functions().metrics(index, static_cast<UINT>(dpi))
                               : GetSystemMetrics(index);
}

}  // namespace tueftelmond
