// A console tool for the Windows tests: lists top-level windows, or one window's controls
// with their names, classes, places, states and texts, and which of them has the focus.
// Output is UTF-8, one tab-separated line per window; tabs, line breaks and backslashes in
// texts are written as \t, \n, \r and \\.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size,
                        nullptr, nullptr);
    return result;
}

std::string Escaped(const std::string& text) {
    std::string result;
    for (const char c : text) {
        switch (c) {
            case '\\':
                result += "\\\\";
                break;
            case '\t':
                result += "\\t";
                break;
            case '\n':
                result += "\\n";
                break;
            case '\r':
                result += "\\r";
                break;
            default:
                result += c;
        }
    }
    return result;
}

std::wstring TextOf(HWND window) {
    DWORD_PTR length = 0;
    if (SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 10000, &length) == 0)
        return L"<no answer>";
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()),
                        SMTO_NORMAL, 10000, &copied);
    text.resize(copied);
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

// The program keeps each control's component name as a global atom in a window property.
std::wstring NameOf(HWND window) {
    const auto atom =
        static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(window, L"TueftelmondName")));
    if (atom == 0) return L"-";
    wchar_t name[256] = {};
    return GlobalGetAtomNameW(atom, name, 256) > 0 ? name : L"-";
}

HWND FocusOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
    return info.hwndFocus;
}

std::string Flags(HWND window, HWND focus) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    std::string flags = window == focus ? "focus" : "-";
    if (!(style & WS_VISIBLE)) flags += ",hidden";
    if (style & WS_DISABLED) flags += ",disabled";
    if (style & WS_TABSTOP) flags += ",tabstop";
    if (style & WS_VSCROLL) flags += ",vscroll";
    const std::wstring windowClass = ClassOf(window);
    if (_wcsicmp(windowClass.c_str(), L"Button") == 0 && (style & 0x0F) == BS_DEFPUSHBUTTON)
        flags += ",default";
    if (_wcsicmp(windowClass.c_str(), L"Edit") == 0 && (style & ES_READONLY)) flags += ",readonly";
    return flags;
}

// Relative to the parent's client area, as the program lays out its controls.
RECT PlaceOf(HWND window) {
    RECT place{};
    GetWindowRect(window, &place);
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

void PrintLine(const char* kind, HWND window, const RECT& place, const std::string& flags) {
    std::printf("%s\t%s\t%s\t%ld,%ld,%ld,%ld\t%s\t%s\n", kind, Utf8(NameOf(window)).c_str(),
                Utf8(ClassOf(window)).c_str(), place.left, place.top, place.right - place.left,
                place.bottom - place.top, flags.c_str(), Escaped(Utf8(TextOf(window))).c_str());
}

struct Search {
    std::wstring title;
    HWND found = nullptr;
};

// A window's own caption, read without a message: a busy program cannot keep it from the
// search.
std::wstring CaptionOf(HWND window) {
    wchar_t caption[512] = {};
    GetWindowTextW(window, caption, 512);
    return caption;
}

BOOL CALLBACK FindTitled(HWND window, LPARAM parameter) {
    auto& search = *reinterpret_cast<Search*>(parameter);
    if (IsWindowVisible(window) && CaptionOf(window) == search.title) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK PrintTopLevel(HWND window, LPARAM) {
    if (!IsWindowVisible(window)) return TRUE;
    RECT place{};
    GetWindowRect(window, &place);
    PrintLine("window", window, place, Flags(window, FocusOf(window)));
    return TRUE;
}

BOOL CALLBACK PrintControl(HWND control, LPARAM focus) {
    PrintLine("control", control, PlaceOf(control), Flags(control, reinterpret_cast<HWND>(focus)));
    return TRUE;
}

// The window line gives its client area in screen coordinates, then the outer frame, the
// style bits and the work area of its monitor.
void PrintWindow(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
    RECT frame{};
    GetWindowRect(window, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const auto style = static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_STYLE));
    char details[200];
    std::snprintf(details, sizeof details, "frame=%ld,%ld,%ld,%ld;style=%08lx;work=%ld,%ld,%ld,%ld",
                  frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, style,
                  work.left, work.top, work.right - work.left, work.bottom - work.top);
    PrintLine("window", window, client, details);
    const HWND focus = FocusOf(window);
    EnumChildWindows(window, PrintControl, reinterpret_cast<LPARAM>(focus));
    std::printf("focus\t%s\t%s\n", Utf8(focus ? NameOf(focus) : L"-").c_str(),
                Utf8(focus ? ClassOf(focus) : L"-").c_str());
}

}  // namespace

int main() {
    // Line feeds as they are, for the scripts that read the lines.
    _setmode(_fileno(stdout), _O_BINARY);
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (count == 2 && std::wstring(arguments[1]) == L"windows") {
        EnumWindows(PrintTopLevel, 0);
        return 0;
    }
    if (count == 3 && std::wstring(arguments[1]) == L"controls") {
        Search search{arguments[2]};
        EnumWindows(FindTitled, reinterpret_cast<LPARAM>(&search));
        if (search.found == nullptr) return 2;
        PrintWindow(search.found);
        return 0;
    }
    std::fputs("usage: window-probe windows | controls TITLE\n", stderr);
    return 1;
}
