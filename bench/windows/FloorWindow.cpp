// The floor of the start-up benchmark: the main window, with the program's icon, and its 13
// controls as plain standard controls of Windows, in the same places with the same texts and
// fonts, under the same manifest, and nothing of the program's own layer.
#include <windows.h>

namespace {

// One child window, described by the arguments its creation takes. Since place keeps a width and
// height where a RECT has right and bottom, it must not be passed to functions that expect a true
// rectangle.
struct Control {
    const wchar_t* windowClass;
    DWORD style;
    DWORD extendedStyle;
    const wchar_t* text;
    RECT place;  // left, top, width, height in the window's client area
    int font;    // index into kFonts
};

struct Font {
    int height;
    int weight;
};

// The controls below refer to these entries by position, so a new font belongs at the end.
constexpr Font kFonts[] = {
    {27, FW_BOLD}, {13, FW_BOLD}, {12, FW_NORMAL}, {12, FW_BOLD}, {11, FW_NORMAL}};

constexpr DWORD kEdit = WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kLabel = SS_LEFT | SS_NOPREFIX;

// All controls are direct children of the window, group boxes included, so a place in a group is
// added to the group's corner: 14 + 14 = 28 and 91 + 32 = 123 for the first label. The order is
// the creation order, which the Tab key follows too.
const Control kControls[] = {
    {L"Static",
     SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX,
     WS_EX_WINDOWEDGE,
     L"Was mache ich?",
     {14, 14, 435, 53},
     0},
    {L"Button", BS_GROUPBOX | WS_TABSTOP, 0, L"Eingabe", {14, 91, 148, 100}, 1},
    {L"Static", kLabel, 0, L"Erste Zahl:", {28, 123, 59, 15}, 2},
    {L"Edit", kEdit, WS_EX_CLIENTEDGE, L"", {99, 120, 48, 23}, 3},
    {L"Static", kLabel, 0, L"Zweite Zahl:", {28, 158, 66, 15}, 2},
    {L"Edit", kEdit, WS_EX_CLIENTEDGE, L"", {99, 155, 48, 23}, 3},
    {L"Button", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, L"Los geht's!", {182, 110, 99, 29}, 4},
    {L"Button", BS_PUSHBUTTON | WS_TABSTOP, 0, L"&Information", {182, 152, 99, 29}, 4},
    {L"Button", BS_GROUPBOX | WS_TABSTOP, 0, L"Ausgabe", {301, 91, 148, 100}, 1},
    {L"Static", kLabel, 0, L"Erste Zahl:", {315, 123, 59, 15}, 2},
    {L"Edit", kEdit | ES_READONLY, WS_EX_CLIENTEDGE, L"", {386, 120, 48, 24}, 1},
    {L"Static", kLabel, 0, L"Zweite Zahl:", {315, 158, 66, 15}, 2},
    {L"Edit", kEdit | ES_READONLY, WS_EX_CLIENTEDGE, L"", {386, 155, 48, 24}, 1},
};

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Closing the window destroys it by default but does not end the message loop; the quit
    // message posted here does.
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
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    // The small icon is loaded at the system's small icon size, while LoadIconW above gives the
    // standard large one.
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
                                                        GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), 0));
    // A system colour brush belongs to Windows and must not be deleted.
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"FloorWindow";
    RegisterClassExW(&windowClass);

    constexpr DWORD style =
        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;
    // The wanted size is that of the client area. The call moves the edges outwards, so left and
    // top become negative and the outer size is the difference of the edges.
    RECT frame{0, 0, 464, 204};
    AdjustWindowRect(&frame, style, FALSE);
    HWND window = CreateWindowExW(0, L"FloorWindow", L"Floor", style, CW_USEDEFAULT, CW_USEDEFAULT,
                                  frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                  nullptr, instance, nullptr);
    HFONT fonts[sizeof kFonts / sizeof kFonts[0]] = {};
    for (int at = 0; const Font& font : kFonts) {
        // A negative height asks for the height of the characters rather than that of the whole
        // line cell.
        fonts[at++] = CreateFontW(-font.height, 0, 0, 0, font.weight, FALSE, FALSE, FALSE,
                                  DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                  DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Arial");
    }
    for (const Control& control : kControls) {
        HWND child = CreateWindowExW(control.extendedStyle, control.windowClass, control.text,
                                     WS_CHILD | WS_VISIBLE | control.style, control.place.left,
                                     control.place.top, control.place.right, control.place.bottom,
                                     window, nullptr, instance, nullptr);
        // A control does not take ownership of its font, so the handles must stay valid as long as
        // the controls do. No redraw is requested, as the window is not shown yet.
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(fonts[control.font]), FALSE);
    }
    ShowWindow(window, show);

    MSG message{};
    // The result is 0 for the quit message and -1 for an error, so a plain test for non-zero would
    // keep looping on errors.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // This call handles Tab and the other dialog keys and dispatches what it handles, so such
        // a message must not be dispatched a second time.
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    // The loop has ended, so no control is drawing with these fonts any more.
    for (HFONT font : fonts) DeleteObject(font);
    return 0;
}
