// The Win32 backend's driver of the behaviour test: real input through SendInput, which
// Windows queues as a keyboard and a mouse would and the backend's own message loop takes;
// what the windows show read back from them.

// windows.h first: the other Windows headers build on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <gtest/gtest.h>

#include <chrono>
#include <cwchar>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/MessageLoop.hpp"
#include "platform/win32/TNative.hpp"
#include "platform/win32/Win32Text.hpp"
#include "tests/behaviour/BackendDriver.hpp"

namespace tueftelmond {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::seconds kDeadline{10};
// Wakes every waiting loop, so that deadlines are kept and boxes are seen while they run.
constexpr UINT kTickMilliseconds = 10;

// What the thread's message loops took of the input sent: presses and releases of keys and
// of the mouse button.
struct InputSeen {
    long keyDowns = 0;
    long keyUps = 0;
    long buttonDowns = 0;
    long buttonUps = 0;
};

InputSeen& Seen() {
    static InputSeen seen;
    return seen;
}

LRESULT CALLBACK NoteInput(int code, WPARAM wParam, LPARAM lParam) {
    const auto& message = *reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE) {
        InputSeen& seen = Seen();
        switch (message.message) {
            case WM_KEYDOWN:
            case WM_SYSKEYDOWN:
                ++seen.keyDowns;
                break;
            case WM_KEYUP:
            case WM_SYSKEYUP:
                ++seen.keyUps;
                break;
            case WM_LBUTTONDOWN:
            case WM_NCLBUTTONDOWN:
                ++seen.buttonDowns;
                break;
            case WM_LBUTTONUP:
            case WM_NCLBUTTONUP:
                ++seen.buttonUps;
                break;
            default:
                break;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Runs the backend's message loop until the condition holds or the time is up.
bool RunFor(const std::function<bool()>& done, Clock::duration time) {
    const Clock::time_point deadline = Clock::now() + time;
    RunMessageLoop([&] { return done() || Clock::now() > deadline; });
    return done();
}

void RunUntil(const std::function<bool()>& done, const std::string& what) {
    if (!RunFor(done, kDeadline))
        ADD_FAILURE() << "the window system did not deliver " << what << " in time";
}

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

TRect ScreenRectOf(HWND window) {
    RECT place{};
    GetWindowRect(window, &place);
    return {place.left, place.top, place.right - place.left, place.bottom - place.top};
}

INPUT KeyInput(WORD virtualKey, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    const bool extended = virtualKey == VK_LEFT || virtualKey == VK_RIGHT || virtualKey == VK_UP ||
                          virtualKey == VK_DOWN;
    input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

WORD VirtualKeyOf(const TKeyEvent& key) {
    switch (key.key) {
        case TKey::Tab:
            return VK_TAB;
        case TKey::Enter:
            return VK_RETURN;
        case TKey::Escape:
            return VK_ESCAPE;
        case TKey::Left:
            return VK_LEFT;
        case TKey::Right:
            return VK_RIGHT;
        case TKey::Up:
            return VK_UP;
        case TKey::Down:
            return VK_DOWN;
        case TKey::Other:
            break;
    }
    return static_cast<WORD>(key.letter);
}

// Windows gives input to the foreground window; after a box has closed the X server may take a
// moment to give its owner the keyboard back, which is asked for again until it has.
void WaitForKeyboard() {
    RunUntil(
        [] {
            HWND active = GetAncestor(GetFocus(), GA_ROOT);
            if (active != nullptr && GetForegroundWindow() == active) return true;
            if (active != nullptr) SetForegroundWindow(active);
            return false;
        },
        "the keyboard to the window with the focus");
}

// Sends the input until the thread takes its first press: while the X server moves the
// keyboard from a closed box back to its owner, Windows may have no window to give input to,
// and drops it. Then waits until every release has been taken.
void SendInputs(std::vector<INPUT> inputs, long InputSeen::*downs, long InputSeen::*ups,
                long releases, const std::string& what) {
    const long expected = Seen().*ups + releases;
    for (int attempt = 0; attempt < 5; ++attempt) {
        WaitForKeyboard();
        const long before = Seen().*downs;
        SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
        if (RunFor([&] { return Seen().*downs > before; }, std::chrono::seconds(2))) break;
    }
    RunUntil([&] { return Seen().*ups >= expected; }, what);
}

// The modifiers go down first and up last, as fingers press them.
void SendKey(WORD virtualKey, const TShiftState& held) {
    std::vector<WORD> modifiers;
    if (held.shift) modifiers.push_back(VK_SHIFT);
    if (held.ctrl) modifiers.push_back(VK_CONTROL);
    if (held.alt) modifiers.push_back(VK_MENU);
    std::vector<INPUT> inputs;
    for (const WORD modifier : modifiers) inputs.push_back(KeyInput(modifier, false));
    inputs.push_back(KeyInput(virtualKey, false));
    inputs.push_back(KeyInput(virtualKey, true));
    for (auto at = modifiers.rbegin(); at != modifiers.rend(); ++at)
        inputs.push_back(KeyInput(*at, true));
    SendInputs(inputs, &InputSeen::keyDowns, &InputSeen::keyUps,
               static_cast<long>(modifiers.size()) + 1, "a key");
}

INPUT MouseInput(DWORD flags, POINT at = {}) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = flags;
    return input;
}

// The pointer is moved until it is there (the X server may still report where it was), then
// the button pressed and released.
void ClickAt(const TRect& place) {
    const POINT target{place.left + place.width / 2, place.top + place.height / 2};
    RunUntil(
        [target] {
            POINT cursor{};
            GetCursorPos(&cursor);
            if (cursor.x == target.x && cursor.y == target.y) return true;
            INPUT move = MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, target);
            SendInput(1, &move, sizeof(INPUT));
            return false;
        },
        "the pointer's move");
    SendInputs({MouseInput(MOUSEEVENTF_LEFTDOWN), MouseInput(MOUSEEVENTF_LEFTUP)},
               &InputSeen::buttonDowns, &InputSeen::buttonUps, 1, "a click");
}

// The bits of an icon's colour image, to tell two icons apart.
std::vector<unsigned char> BitsOf(HICON icon) {
    ICONINFO info{};
    if (icon == nullptr || !GetIconInfo(icon, &info)) return {};
    BITMAP bitmap{};
    HBITMAP image = info.hbmColor != nullptr ? info.hbmColor : info.hbmMask;
    GetObjectW(image, sizeof bitmap, &bitmap);
    std::vector<unsigned char> bits(static_cast<std::size_t>(bitmap.bmWidthBytes) *
                                    static_cast<std::size_t>(bitmap.bmHeight));
    GetBitmapBits(image, static_cast<LONG>(bits.size()), bits.data());
    DeleteObject(info.hbmMask);
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
    return bits;
}

HWND ChildOfClass(HWND parent, const wchar_t* windowClass) {
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (lstrcmpiW(ClassOf(child).c_str(), windowClass) == 0) return child;
    }
    return nullptr;
}

class Win32BoxView : public BoxView {
public:
    explicit Win32BoxView(HWND box) : box_(box) {}

    std::string Caption() override { return Narrow(TextOf(box_)); }
    std::string Message() override { return Narrow(TextOf(ChildOfClass(box_, L"TMessageView"))); }
    // By the system icon it shows.
    TMsgDlgType Type() override {
        const auto shown =
            reinterpret_cast<HICON>(SendMessageW(ChildOfClass(box_, L"Static"), STM_GETICON, 0, 0));
        const std::vector<unsigned char> bits = BitsOf(shown);
        ICONINFO info{};
        GetIconInfo(shown, &info);
        BITMAP bitmap{};
        GetObjectW(info.hbmMask, sizeof bitmap, &bitmap);
        DeleteObject(info.hbmMask);
        if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
        const IconHandle error =
            IconOf(nullptr, MAKEINTRESOURCEW(OIC_HAND), bitmap.bmWidth, bitmap.bmWidth);
        if (!bits.empty() && BitsOf(error.get()) == bits) return TMsgDlgType::mtError;
        const IconHandle note =
            IconOf(nullptr, MAKEINTRESOURCEW(OIC_NOTE), bitmap.bmWidth, bitmap.bmWidth);
        if (bits.empty() || BitsOf(note.get()) != bits)
            ADD_FAILURE() << "the box shows neither the error nor the information icon";
        return TMsgDlgType::mtInformation;
    }
    TRect Frame() override { return ScreenRectOf(box_); }
    TRect OkButton() override { return ScreenRectOf(GetDlgItem(box_, IDOK)); }
    void PressKey(const TKeyEvent& key) override { SendKey(VirtualKeyOf(key), key.shift); }
    void ClickOk() override { ClickAt(OkButton()); }

private:
    HWND box_;
};

class Win32Driver : public BackendDriver {
public:
    Win32Driver() {
        current_ = this;
        inputHook_ = SetWindowsHookExW(WH_GETMESSAGE, NoteInput, nullptr, GetCurrentThreadId());
        boxHook_ = SetWindowsHookExW(WH_CBT, NoteDestroyed, nullptr, GetCurrentThreadId());
        timer_ = SetTimer(nullptr, 0, kTickMilliseconds, LookForBox);
    }
    ~Win32Driver() override {
        KillTimer(nullptr, timer_);
        UnhookWindowsHookEx(boxHook_);
        UnhookWindowsHookEx(inputHook_);
        current_ = nullptr;
    }

    // The system colours of the session; Windows tells every window of the change.
    bool UseTheme(TColor::Rgb face, TColor::Rgb text) override {
        const int elements[] = {COLOR_BTNFACE, COLOR_WINDOWTEXT};
        const COLORREF colours[] = {ColorRefOf(face), ColorRefOf(text)};
        return SetSysColors(2, elements, colours) != FALSE;
    }

    void Show(TForm& form) override {
        form_ = &form;
        form.Show();
        HWND window = WindowOf(form);
        RunUntil(
            [window] {
                return GetForegroundWindow() == window && IsChild(window, GetFocus()) &&
                       GetUpdateRect(window, nullptr, FALSE) == FALSE;
            },
            "the form's activation");
    }

    void PressKey(const TKeyEvent& key) override { SendKey(VirtualKeyOf(key), key.shift); }

    // Each character by the key that types it, with Shift where the layout needs it.
    void Type(std::string_view text) override {
        for (const wchar_t character : Widen(text)) {
            const SHORT key = VkKeyScanW(character);
            SendKey(static_cast<WORD>(key & 0xFF), {(key & 0x100) != 0, false, false});
        }
    }

    void Click(const TControl& control) override { ClickAt(ScreenRectOf(WindowOf(control))); }

    std::string FocusedName() override {
        HWND focus = GetFocus();
        const TControl* focused = form_ != nullptr ? ControlOf(*form_, focus) : nullptr;
        return focused != nullptr ? focused->Name() : "";
    }

    std::string ShownText(const TControl& control) override {
        return Narrow(TextOf(WindowOf(control)));
    }

    int CaretPosition(const TControl& edit) override {
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(WindowOf(edit), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        return static_cast<int>(end);
    }

    // The text of the tooltip control that shows one for the control's window.
    std::string ToolTip(const TControl& control) override {
        HWND window = WindowOf(control);
        for (HWND tip = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr); tip != nullptr;
             tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr)) {
            if (GetWindowThreadProcessId(tip, nullptr) != GetCurrentThreadId()) continue;
            std::wstring text(1024, L'\0');
            TTTOOLINFOW tool{};
            tool.cbSize = sizeof tool;
            tool.hwnd = GetParent(window);
            tool.uId = reinterpret_cast<UINT_PTR>(window);
            tool.lpszText = text.data();
            SendMessageW(tip, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
            text.resize(std::wcslen(text.c_str()));
            if (!text.empty()) return Narrow(text);
        }
        return "";
    }

    bool DrawnAsDefault(const TBitBtn& button) override {
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(WindowOf(button), GWL_STYLE));
        return (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    }

    // Windows programs paste line breaks as CR LF; the test reads them as line feeds.
    std::string Clipboard() override {
        std::wstring text;
        if (!OpenClipboard(nullptr)) return "";
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            text = static_cast<const wchar_t*>(GlobalLock(data));
            GlobalUnlock(data);
        }
        CloseClipboard();
        std::wstring lines;
        for (const wchar_t character : text) {
            if (character != L'\r') lines += character;
        }
        return Narrow(lines);
    }

    TRect WorkArea() override {
        RECT work{};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        return {work.left, work.top, work.right - work.left, work.bottom - work.top};
    }

    // As the control has drawn itself, from its own device context: the screen may still
    // show what was there before.
    std::vector<TColor::Rgb> Grab(const TControl& control) override {
        HWND window = WindowOf(control);
        RedrawWindow(window, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        RECT area{};
        GetClientRect(window, &area);
        HDC drawn = GetDC(window);
        HDC copy = CreateCompatibleDC(drawn);
        HBITMAP image = CreateCompatibleBitmap(drawn, area.right, area.bottom);
        HGDIOBJ previous = SelectObject(copy, image);
        BitBlt(copy, 0, 0, area.right, area.bottom, drawn, 0, 0, SRCCOPY);
        std::vector<TColor::Rgb> pixels;
        for (int y = 0; y < area.bottom; ++y) {
            for (int x = 0; x < area.right; ++x) {
                const COLORREF pixel = GetPixel(copy, x, y);
                pixels.push_back({GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)});
            }
        }
        SelectObject(copy, previous);
        DeleteObject(image);
        DeleteDC(copy);
        ReleaseDC(window, drawn);
        return pixels;
    }

    void WhenBoxOpens(std::function<void(BoxView&)> handler) override {
        boxHandler_ = std::move(handler);
    }

private:
    static const TControl* ControlOf(const TControl& control, HWND window) {
        if (WindowOf(control) == window) return &control;
        for (const std::unique_ptr<TControl>& child : control.Controls()) {
            if (const TControl* found = ControlOf(*child, window)) return found;
        }
        return nullptr;
    }

    static BOOL CALLBACK FindBox(HWND window, LPARAM found) {
        if (!IsWindowVisible(window) || ClassOf(window) != L"TMessageForm") return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }

    // Inside a box's modal loop: the box is handed to the handler once, and closed after it
    // if the handler left it open.
    static void CALLBACK LookForBox(HWND, UINT, UINT_PTR, DWORD) {
        Win32Driver* driver = current_;
        if (driver == nullptr || driver->inHandler_) return;
        HWND box = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), FindBox, reinterpret_cast<LPARAM>(&box));
        if (box == nullptr || box == driver->handledBox_) return;
        driver->handledBox_ = box;
        driver->inHandler_ = true;
        Win32BoxView view(box);
        if (driver->boxHandler_) driver->boxHandler_(view);
        driver->inHandler_ = false;
        if (IsWindow(box) && box == driver->handledBox_) PostMessageW(box, WM_CLOSE, 0, 0);
    }

    // A box that has gone may leave its handle to the next one.
    static LRESULT CALLBACK NoteDestroyed(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_DESTROYWND && current_ != nullptr &&
            reinterpret_cast<HWND>(wParam) == current_->handledBox_)
            current_->handledBox_ = nullptr;
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static Win32Driver* current_;

    HHOOK inputHook_;
    HHOOK boxHook_;
    UINT_PTR timer_;
    TForm* form_ = nullptr;
    std::function<void(BoxView&)> boxHandler_;
    HWND handledBox_ = nullptr;
    bool inHandler_ = false;
};

Win32Driver* Win32Driver::current_ = nullptr;

}  // namespace

std::unique_ptr<BackendDriver> MakeDriver() { return std::make_unique<Win32Driver>(); }

}  // namespace tueftelmond
