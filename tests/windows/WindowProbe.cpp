// A console tool for the Windows tests: lists top-level windows, or one window's controls
// with their names, classes, places, states and texts, and which of them has the focus; tells
// how wide an edit field's text is, how many pixels of a colour a control shows, its glyph's
// colour and how its colours stand out on the button face; sends a window the message of a
// change of density.
// Output is UTF-8, one tab-separated line per window (a control's line ends in its control
// ID and the names of the window properties it carries); tabs, line breaks and backslashes in
// texts are written as \t, \n, \r and \\.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <map>
#include <string>
#include <vector>

#include "ControlName.hpp"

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

BOOL CALLBACK AddPropertyName(HWND, LPWSTR name, HANDLE, ULONG_PTR names) {
    auto& list = *reinterpret_cast<std::wstring*>(names);
    if (!list.empty()) list += L',';
    list += IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<UINT_PTR>(name)) : name;
    return TRUE;
}

// The names of the window's properties, "-" for none.
std::wstring PropertiesOf(HWND window) {
    std::wstring names;
    EnumPropsExW(window, AddPropertyName, reinterpret_cast<LPARAM>(&names));
    return names.empty() ? L"-" : names;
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
    std::printf("%s\t%s\t%s\t%ld,%ld,%ld,%ld\t%s\t%s", kind, Utf8(NameOf(window)).c_str(),
                Utf8(ClassOf(window)).c_str(), place.left, place.top, place.right - place.left,
                place.bottom - place.top, flags.c_str(), Escaped(Utf8(TextOf(window))).c_str());
    if (GetParent(window) != nullptr && (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD))
        std::printf("\t%d\t%s", GetDlgCtrlID(window), Utf8(PropertiesOf(window)).c_str());
    std::printf("\n");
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

HWND FindWindowTitled(const std::wstring& title) {
    Search search{title};
    EnumWindows(FindTitled, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

struct NamedSearch {
    std::wstring name;
    HWND found = nullptr;
};

// A control without a name is found by its class, as the scripts do.
BOOL CALLBACK FindNamed(HWND control, LPARAM parameter) {
    auto& search = *reinterpret_cast<NamedSearch*>(parameter);
    const std::wstring name = NameOf(control);
    if (name != search.name && (name != L"-" || ClassOf(control) != search.name)) return TRUE;
    search.found = control;
    return FALSE;
}

HWND FindControl(const std::wstring& title, const std::wstring& name) {
    const HWND window = FindWindowTitled(title);
    if (window == nullptr) return nullptr;
    NamedSearch search{name};
    EnumChildWindows(window, FindNamed, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// What Windows sends when the window moves to a monitor of that density, with the place it
// suggests for the window in screen coordinates. Windows carries no pointer of this message
// into another process, so the place is written into the program's own memory.
int SendDpiChanged(HWND window, int dpi, const RECT& suggested) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processId);
    if (process == nullptr) return 3;
    void* place = VirtualAllocEx(process, nullptr, sizeof suggested, MEM_COMMIT | MEM_RESERVE,
                                 PAGE_READWRITE);
    DWORD_PTR answer = 0;
    const bool sent =
        place != nullptr &&
        WriteProcessMemory(process, place, &suggested, sizeof suggested, nullptr) &&
        SendMessageTimeoutW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                            reinterpret_cast<LPARAM>(place), SMTO_NORMAL, 10000, &answer) != 0;
    if (place != nullptr) VirtualFreeEx(process, place, 0, MEM_RELEASE);
    CloseHandle(process);
    return sent ? 0 : 3;
}

// How far the last character of an edit field's text starts right of its first one: its
// font's width at the window's density.
int PrintTextWidth(HWND field) {
    DWORD_PTR length = 0;
    DWORD_PTR first = 0;
    DWORD_PTR last = 0;
    if (SendMessageTimeoutW(field, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 10000, &length) == 0 ||
        length < 2 ||
        SendMessageTimeoutW(field, EM_POSFROMCHAR, 0, 0, SMTO_NORMAL, 10000, &first) == 0 ||
        SendMessageTimeoutW(field, EM_POSFROMCHAR, length - 1, 0, SMTO_NORMAL, 10000, &last) == 0)
        return 3;
    std::printf("%d\n", static_cast<short>(LOWORD(last)) - static_cast<short>(LOWORD(first)));
    return 0;
}

// The pixels the screen shows where the control is.
std::vector<COLORREF> PixelsOf(HWND control) {
    RECT place{};
    GetWindowRect(control, &place);
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    HDC screen = GetDC(nullptr);
    HDC copy = CreateCompatibleDC(screen);
    HBITMAP image = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(copy, image);
    BitBlt(copy, 0, 0, width, height, screen, place.left, place.top, SRCCOPY);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.push_back(GetPixel(copy, x, y));
    }
    SelectObject(copy, previous);
    DeleteObject(image);
    DeleteDC(copy);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// A colour of its own, not a shade of grey: a heading's or a glyph's, not the theme's text.
bool Coloured(COLORREF pixel) {
    const int red = GetRValue(pixel);
    const int green = GetGValue(pixel);
    const int blue = GetBValue(pixel);
    return std::max({red, green, blue}) - std::min({red, green, blue}) > 60;
}

// How many pixels of the colour (or, with `other`, of any other colour) the control shows: a
// glyph's or an icon's size.
int PrintColorCount(HWND control, COLORREF color, bool other = false) {
    const std::vector<COLORREF> pixels = PixelsOf(control);
    std::printf("%lld\n", static_cast<long long>(std::count_if(
                              pixels.begin(), pixels.end(),
                              [&](COLORREF pixel) { return (pixel == color) != other; })));
    return 0;
}

// The control's most frequent colour of its own with green as its strongest channel (the
// glyphs are green and teal; a theme's focus and default frames are blue), as RRGGBB, and how
// many pixels have it: its glyph's colour and size.
int PrintGlyphColor(HWND control) {
    std::map<COLORREF, long> counts;
    for (const COLORREF pixel : PixelsOf(control)) {
        if (Coloured(pixel) && GetGValue(pixel) >= GetRValue(pixel) &&
            GetGValue(pixel) >= GetBValue(pixel))
            ++counts[pixel];
    }
    const auto most =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    if (most == counts.end()) return 3;
    std::printf("%02x%02x%02x %ld\n", GetRValue(most->first), GetGValue(most->first),
                GetBValue(most->first), most->second);
    return 0;
}

// The relative luminance and contrast ratio of the Web Content Accessibility Guidelines.
double Luminance(COLORREF color) {
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(GetRValue(color)) + 0.7152 * linear(GetGValue(color)) +
           0.0722 * linear(GetBValue(color));
}

// The strongest contrast of the control's coloured pixels against the theme's button face.
int PrintContrast(HWND control) {
    const double face = Luminance(GetSysColor(COLOR_BTNFACE));
    double strongest = 1.0;
    for (const COLORREF pixel : PixelsOf(control)) {
        if (!Coloured(pixel)) continue;
        const double own = Luminance(pixel);
        strongest =
            std::max(strongest, (std::max(own, face) + 0.05) / (std::min(own, face) + 0.05));
    }
    std::printf("%.2f\n", strongest);
    return 0;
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
        const HWND window = FindWindowTitled(arguments[2]);
        if (window == nullptr) return 2;
        PrintWindow(window);
        return 0;
    }
    if (count == 8 && std::wstring(arguments[1]) == L"dpi-changed") {
        const HWND window = FindWindowTitled(arguments[2]);
        if (window == nullptr) return 2;
        const int left = _wtoi(arguments[4]);
        const int top = _wtoi(arguments[5]);
        const RECT suggested{left, top, left + _wtoi(arguments[6]), top + _wtoi(arguments[7])};
        return SendDpiChanged(window, _wtoi(arguments[3]), suggested);
    }
    if (count == 4 && std::wstring(arguments[1]) == L"text-width") {
        const HWND field = FindControl(arguments[2], arguments[3]);
        return field != nullptr ? PrintTextWidth(field) : 2;
    }
    if (count == 4 && std::wstring(arguments[1]) == L"ink-count") {
        const HWND control = FindControl(arguments[2], arguments[3]);
        return control != nullptr ? PrintColorCount(control, GetSysColor(COLOR_BTNFACE), true) : 2;
    }
    if (count == 4 && std::wstring(arguments[1]) == L"glyph-color") {
        const HWND control = FindControl(arguments[2], arguments[3]);
        return control != nullptr ? PrintGlyphColor(control) : 2;
    }
    if (count == 4 && std::wstring(arguments[1]) == L"contrast") {
        const HWND control = FindControl(arguments[2], arguments[3]);
        return control != nullptr ? PrintContrast(control) : 2;
    }
    if (count == 5 && std::wstring(arguments[1]) == L"color-count") {
        const HWND control = FindControl(arguments[2], arguments[3]);
        const unsigned long rgb = std::wcstoul(arguments[4], nullptr, 16);
        return control != nullptr
                   ? PrintColorCount(control, RGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF))
                   : 2;
    }
    std::fputs(
        "usage: window-probe windows | controls TITLE | text-width TITLE CONTROL\n"
        "       | ink-count TITLE CONTROL | glyph-color TITLE CONTROL | contrast TITLE CONTROL\n"
        "       | color-count TITLE CONTROL RRGGBB | dpi-changed TITLE DPI LEFT TOP WIDTH HEIGHT\n",
        stderr);
    return 1;
}
