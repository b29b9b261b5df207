/*
 * Registers the layer's window classes, makes the windows and answers their messages. Create
 * ensures registration has run, then hands the TNative to CreateWindowExW, and Procedure picks it
 * up from the creation data and stores it in the window. From then on a message goes to Handle,
 * where the native's own handler comes first, then the replies to standard controls, then
 * DefWindowProcW. The table of class atoms, filled at registration, is what IsOwnClass searches.
 */
#include "platform/win32/WindowClass.hpp"

#include <algorithm>
#include <array>

#include "platform/EventHandler.hpp"
#include "platform/win32/FatalError.hpp"
#include "platform/win32/TNative.hpp"

namespace tueftelmond {
namespace {

// Registration walks this list, so a class missing here cannot be created. OwnClassAtoms holds
// each atom at the same index.
constexpr std::array kOwnClasses = {WindowClass::kForm, WindowClass::kGroupBox, WindowClass::kPanel,
                                    WindowClass::kMessageForm, WindowClass::kMessageView};

// All zero until RegisterOnce has run, which IsOwnClass has to allow for.
std::array<ATOM, kOwnClasses.size()>& OwnClassAtoms() {
    static std::array<ATOM, kOwnClasses.size()> atoms{};
    return atoms;
}

// The buffer holds 31 characters and the terminator, so a longer class name is compared cut short.
// Case is ignored, as Windows does with class names. If the name cannot be read, the buffer stays
// empty and matches no real name.
bool IsClass(HWND window, const wchar_t* name) {
    wchar_t className[32] = {};
    GetClassNameW(window, className, 32);
    return lstrcmpiW(className, name) == 0;
}

// Labels and read-only fields ask with WM_CTLCOLORSTATIC, editable fields with
// WM_CTLCOLOREDIT; every field keeps the window colour, labels take their parent's.
LRESULT ChildColors(const TNative& parent, HWND child, HDC context) {
    const TNative* childNative = NativeOf(child);
    SetTextColor(context, childNative != nullptr ? childNative->TextColour()
                                                 : GetSysColor(COLOR_WINDOWTEXT));
    if (IsClass(child, L"Edit")) {
        SetBkColor(context, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    // Without this the text would be drawn on a box of the context's own background colour instead
    // of the brush returned below.
    SetBkMode(context, TRANSPARENT);
    return reinterpret_cast<LRESULT>(childNative != nullptr ? childNative->Background()
                                                            : parent.Background());
}

void Command(WORD code, HWND child) {
    TNative* native = NativeOf(child);
    if (native == nullptr) return;
    // The code is tested before the native, so after a click the next line does not read the
    // native again, whatever onClick did to it.
    if (code == BN_CLICKED && native->onClick) native->onClick();
    if (code == EN_CHANGE && native->onChange) native->onChange();
}

}  // namespace

HWND WindowClass::Create(const wchar_t* windowClass, DWORD style, DWORD extendedStyle, HWND parent,
                         TNative* native, int controlId) {
    RegisterOnce();
    HWND window = CreateWindowExW(extendedStyle, windowClass, L"", style, 0, 0, 0, 0, parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)),
                                  GetModuleHandleW(nullptr), native);
    if (window == nullptr) EndWithError(L"Fenster konnte nicht angelegt werden", GetLastError());
    // The layer's own classes took it at WM_NCCREATE; the standard controls take it here.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(native));
    return window;
}

// Compares class atoms rather than names. GetClassLongPtrW gives 0 when it fails, and without the
// test for 0 that would match the empty entries of the table before registration.
bool WindowClass::IsOwnClass(HWND window) {
    if (window == nullptr) return false;
    const auto atom = static_cast<ATOM>(GetClassLongPtrW(window, GCW_ATOM));
    const auto& atoms = OwnClassAtoms();
    return atom != 0 && std::find(atoms.begin(), atoms.end(), atom) != atoms.end();
}

// The lambda initialises a static, so it runs on the first call and later calls pass straight
// through.
void WindowClass::RegisterOnce() {
    static const bool registered = [] {
        for (std::size_t at = 0; at < kOwnClasses.size(); ++at) {
            WNDCLASSEXW windowClass{};
            windowClass.cbSize = sizeof windowClass;
            // A change of width or height redraws the whole window. No background brush is set for
            // the class, so the erasing is left to WM_ERASEBKGND in Handle.
            windowClass.style = CS_HREDRAW | CS_VREDRAW;
            windowClass.lpfnWndProc = Procedure;
            windowClass.hInstance = GetModuleHandleW(nullptr);
            windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
            windowClass.lpszClassName = kOwnClasses[at];
            OwnClassAtoms()[at] = RegisterClassExW(&windowClass);
            if (OwnClassAtoms()[at] == 0)
                EndWithError(L"Fensterklasse konnte nicht angemeldet werden", GetLastError());
        }
        return true;
    }();
    // Only the initialiser's run matters; the cast keeps the compiler from warning about an unused
    // variable.
    static_cast<void>(registered);
}

LRESULT CALLBACK WindowClass::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages that arrive before this one, such as WM_GETMINMAXINFO, find no TNative and get the
    // default handling.
    if (message == WM_NCCREATE) {
        auto* native =
            static_cast<TNative*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(native));
    }
    auto* native = reinterpret_cast<TNative*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // The last message a window gets: the pointer is cleared first, so the native's handler does
    // not see it.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        native = nullptr;
    }
    if (native == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    // An exception must not unwind through the Windows code that called this procedure, so it is
    // reported here and the message answered with 0.
    try {
        return Handle(window, *native, message, wParam, lParam);
    } catch (...) {
        ReportException(std::current_exception());
        return 0;
    }
}

LRESULT WindowClass::Handle(HWND window, TNative& native, UINT message, WPARAM wParam,
                            LPARAM lParam) {
    if (native.onMessage) {
        // An empty answer means the native leaves the message to the handling below; an answer of
        // 0 still counts as one.
        if (const std::optional<LRESULT> answer = native.onMessage(message, wParam, lParam))
            return *answer;
    }
    switch (message) {
        case WM_ERASEBKGND: {
            RECT area{};
            GetClientRect(window, &area);
            FillRect(reinterpret_cast<HDC>(wParam), &area, native.Background());
            // Tells Windows the background is done.
            return 1;
        }
        case WM_COMMAND:
            Command(HIWORD(wParam), reinterpret_cast<HWND>(lParam));
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
            return ChildColors(native, reinterpret_cast<HWND>(lParam),
                               reinterpret_cast<HDC>(wParam));
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace tueftelmond
