// The least a Win32 program needs to show a window of the main window's size: the baseline
// that the start-up benchmark measures Didoderuvod.exe against.
#include <windows.h>

namespace {

// Handles only the destruction of the window, where the posted quit message makes GetMessageW
// return 0 and ends the loop; the default procedure does the rest, including destroying the window
// when it is closed.
LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"MinimalWindow";
    RegisterClassExW(&windowClass);

    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame{0, 0, 464, 204};
    // Grows the 464 by 204 client area to the outer size that CreateWindowExW expects; the edges
    // may be negative, so the size is taken as their difference.
    AdjustWindowRect(&frame, style, FALSE);
    HWND window = CreateWindowExW(0, L"MinimalWindow", L"Minimal", style, CW_USEDEFAULT,
                                  CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                                  nullptr, nullptr, instance, nullptr);
    ShowWindow(window, show);

    MSG message{};
    // Greater than 0 stops on the quit message, 0, and on an error, -1.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
