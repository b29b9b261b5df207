// A console tool for the Windows tests: what a screen reader is told of a window's controls
// (accName, accRole, accValue and accKeyboardShortcut of each control's client object) and of
// the window itself (accRole, accName and accDescription of its client object), the tooltip a
// control carries, how many pixels of a control a focus frame inverts, and the accessibility
// alert a window raises.
// Output is UTF-8, one tab-separated line per control; tabs and line breaks in texts are
// written as \t and \n.
#include <fcntl.h>
#include <io.h>
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <oleacc.h>
// clang-format on

#include <cstdio>
#include <string>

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

std::string Escaped(const std::wstring& text) {
    std::string result;
    for (const char c : Utf8(text)) {
        if (c == '\t') {
            result += "\\t";
        } else if (c == '\n') {
            result += "\\n";
        } else if (c == '\r') {
            result += "\\r";
        } else {
            result += c;
        }
    }
    return result;
}

struct Search {
    std::wstring title;
    std::wstring name;
    HWND found = nullptr;
};

BOOL CALLBACK FindTitled(HWND window, LPARAM parameter) {
    auto& search = *reinterpret_cast<Search*>(parameter);
    wchar_t caption[512] = {};
    GetWindowTextW(window, caption, 512);
    if (!IsWindowVisible(window) || search.title != caption) return TRUE;
    search.found = window;
    return FALSE;
}

HWND FindWindowTitled(const std::wstring& title) {
    Search search{title, {}};
    EnumWindows(FindTitled, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A control by its component name, or an unnamed one by its class.
BOOL CALLBACK FindNamed(HWND control, LPARAM parameter) {
    auto& search = *reinterpret_cast<Search*>(parameter);
    const std::wstring name = NameOf(control);
    if (name != search.name && !(name == L"-" && ClassOf(control) == search.name)) return TRUE;
    search.found = control;
    return FALSE;
}

HWND FindControl(const std::wstring& title, const std::wstring& name) {
    const HWND window = FindWindowTitled(title);
    if (window == nullptr) return nullptr;
    Search search{title, name};
    EnumChildWindows(window, FindNamed, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring Taken(BSTR text) {
    std::wstring result = text != nullptr ? std::wstring(text, SysStringLen(text)) : L"";
    SysFreeString(text);
    return result;
}

// A role's number and text as two columns; a role told as a string (a heading's "h1", as
// browsers tell it) is both.
std::string RoleColumns(VARIANT& role) {
    if (role.vt == VT_BSTR) {
        const std::string named = Utf8(Taken(role.bstrVal));
        role.vt = VT_EMPTY;
        return named + "\t" + named;
    }
    const long roleNumber = role.vt == VT_I4 ? role.lVal : -1;
    wchar_t roleText[64] = L"?";
    if (roleNumber >= 0) GetRoleTextW(static_cast<DWORD>(roleNumber), roleText, 64);
    return std::to_string(roleNumber) + "\t" + Utf8(roleText);
}

VARIANT Self() {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

BOOL CALLBACK PrintAccessible(HWND control, LPARAM) {
    IAccessible* accessible = nullptr;
    const HRESULT found =
        AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&accessible));
    if (FAILED(found)) {
        std::printf("control\t%s\t%s\t<no object: %08lx>\n", Utf8(NameOf(control)).c_str(),
                    Utf8(ClassOf(control)).c_str(), static_cast<unsigned long>(found));
        return TRUE;
    }
    const VARIANT self = Self();
    BSTR name = nullptr;
    BSTR value = nullptr;
    BSTR shortcut = nullptr;
    VARIANT role;
    VariantInit(&role);
    VARIANT state;
    VariantInit(&state);
    accessible->get_accName(self, &name);
    accessible->get_accValue(self, &value);
    accessible->get_accKeyboardShortcut(self, &shortcut);
    accessible->get_accRole(self, &role);
    accessible->get_accState(self, &state);
    const bool focused = state.vt == VT_I4 && (state.lVal & STATE_SYSTEM_FOCUSED) != 0;
    std::printf("control\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n", Utf8(NameOf(control)).c_str(),
                Utf8(ClassOf(control)).c_str(), RoleColumns(role).c_str(),
                Escaped(Taken(name)).c_str(), Escaped(Taken(value)).c_str(),
                focused ? "focused" : "-", Escaped(Taken(shortcut)).c_str());
    accessible->Release();
    return TRUE;
}

// The tooltip windows of the program that owns the window.
struct TipSearch {
    DWORD process = 0;
    HWND tool = nullptr;
    std::wstring text;
};

// Messages of the tooltip control carry pointers, which Windows does not carry into another
// process: the tool's description and its text are read through the program's own memory.
std::wstring ToolText(HWND tip, HWND tool, DWORD process) {
    HANDLE handle =
        OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, process);
    if (handle == nullptr) return {};
    constexpr std::size_t kTextChars = 1024;
    auto* remote = static_cast<char*>(
        VirtualAllocEx(handle, nullptr, sizeof(TTTOOLINFOW) + kTextChars * sizeof(wchar_t),
                       MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    std::wstring text;
    if (remote != nullptr) {
        TTTOOLINFOW info{};
        info.cbSize = sizeof info;
        info.hwnd = GetParent(tool);
        info.uId = reinterpret_cast<UINT_PTR>(tool);
        info.lpszText = reinterpret_cast<wchar_t*>(remote + sizeof info);
        std::wstring buffer(kTextChars, L'\0');
        DWORD_PTR answer = 0;
        if (WriteProcessMemory(handle, remote, &info, sizeof info, nullptr) &&
            WriteProcessMemory(handle, remote + sizeof info, buffer.data(), sizeof(wchar_t),
                               nullptr) &&
            SendMessageTimeoutW(tip, TTM_GETTEXTW, kTextChars, reinterpret_cast<LPARAM>(remote),
                                SMTO_NORMAL, 10000, &answer) != 0 &&
            ReadProcessMemory(handle, remote + sizeof info, buffer.data(),
                              kTextChars * sizeof(wchar_t), nullptr)) {
            buffer.resize(std::wcslen(buffer.c_str()));
            text = buffer;
        }
        VirtualFreeEx(handle, remote, 0, MEM_RELEASE);
    }
    CloseHandle(handle);
    return text;
}

BOOL CALLBACK FindTip(HWND window, LPARAM parameter) {
    auto& search = *reinterpret_cast<TipSearch*>(parameter);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != search.process || ClassOf(window) != TOOLTIPS_CLASSW) return TRUE;
    search.text = ToolText(window, search.tool, process);
    return search.text.empty() ? TRUE : FALSE;
}

int PrintToolTip(HWND control) {
    TipSearch search;
    search.tool = control;
    GetWindowThreadProcessId(control, &search.process);
    EnumWindows(FindTip, reinterpret_cast<LPARAM>(&search));
    std::printf("%s\n", Escaped(search.text).c_str());
    return 0;
}

// A focus frame inverts the pixels it covers: on a button-face background they turn into the
// face's inverse, which nothing else in the window is drawn in.
int PrintFocusFramePixels(HWND control) {
    RECT place{};
    GetWindowRect(control, &place);
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    const COLORREF inverse = ~GetSysColor(COLOR_BTNFACE) & 0xFFFFFF;
    HDC screen = GetDC(nullptr);
    HDC copy = CreateCompatibleDC(screen);
    HBITMAP image = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(copy, image);
    BitBlt(copy, 0, 0, width, height, screen, place.left, place.top, SRCCOPY);
    long count = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) count += GetPixel(copy, x, y) == inverse ? 1 : 0;
    }
    SelectObject(copy, previous);
    DeleteObject(image);
    DeleteDC(copy);
    ReleaseDC(nullptr, screen);
    std::printf("%ld\n", count);
    return 0;
}

// One line: "window", the role's number and text, the name and the description.
int PrintWindowAccessible(HWND window) {
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible))))
        return 3;
    const VARIANT self = Self();
    BSTR name = nullptr;
    BSTR description = nullptr;
    VARIANT role;
    VariantInit(&role);
    accessible->get_accName(self, &name);
    accessible->get_accDescription(self, &description);
    accessible->get_accRole(self, &role);
    std::printf("window\t%s\t%s\t%s\n", RoleColumns(role).c_str(), Escaped(Taken(name)).c_str(),
                Escaped(Taken(description)).c_str());
    accessible->Release();
    return 0;
}

void CALLBACK AlertRaised(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG, DWORD, DWORD) {
    wchar_t caption[512] = {};
    GetWindowTextW(window, caption, 512);
    std::printf("alert\t%s\n", Utf8(caption).c_str());
    std::fflush(stdout);
}

// Listens for the given seconds to EVENT_SYSTEM_ALERT from any window; prints the caption of
// each window that raises it.
int WaitForAlert(int seconds) {
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, nullptr,
                                         AlertRaised, 0, 0, WINEVENT_OUTOFCONTEXT);
    if (hook == nullptr) return 3;
    std::printf("listening\n");
    std::fflush(stdout);
    const UINT_PTR timer = SetTimer(nullptr, 0, static_cast<UINT>(seconds) * 1000, nullptr);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_TIMER && message.wParam == timer) break;
        DispatchMessageW(&message);
    }
    UnhookWinEvent(hook);
    return 0;
}

}  // namespace

int main() {
    _setmode(_fileno(stdout), _O_BINARY);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    const std::wstring command = count > 1 ? arguments[1] : L"";
    if (count == 3 && command == L"accessible") {
        const HWND window = FindWindowTitled(arguments[2]);
        if (window == nullptr) return 2;
        EnumChildWindows(window, PrintAccessible, 0);
        return 0;
    }
    if (count == 3 && command == L"window") {
        const HWND window = FindWindowTitled(arguments[2]);
        return window != nullptr ? PrintWindowAccessible(window) : 2;
    }
    if (count == 3 && command == L"wait-alert") return WaitForAlert(_wtoi(arguments[2]));
    if (count == 4) {
        const HWND control = FindControl(arguments[2], arguments[3]);
        if (control == nullptr) return 2;
        if (command == L"tooltip") return PrintToolTip(control);
        if (command == L"focus-frame") return PrintFocusFramePixels(control);
    }
    std::fputs(
        "usage: accessibility-probe accessible TITLE | window TITLE | wait-alert SECONDS\n"
        "       | tooltip TITLE CONTROL | focus-frame TITLE CONTROL\n",
        stderr);
    return 1;
}
