// The Win32 backend's driver of the behaviour test: real input through SendInput, which
// Windows queues as a keyboard and a mouse would and the backend's own message loop takes;
// what the windows show read back from them.

// windows.h first: the other Windows headers build on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <oleacc.h>
// clang-format on

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <functional>
#include <memory>
#include <optional>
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

// A turn of the wheel, among the keys' and the button's events.
constexpr WPARAM kWheel = 0xFFFF;

// One press or release of a key (by its virtual key) or of the mouse button (VK_LBUTTON).
struct InputEvent {
    WPARAM key;
    bool up;
    bool operator==(const InputEvent&) const = default;
};

// What the thread's message loops took of the input sent, in the order taken.
std::vector<InputEvent>& Seen() {
    static std::vector<InputEvent> seen;
    return seen;
}

std::optional<InputEvent> EventOf(const MSG& message) {
    switch (message.message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            return InputEvent{message.wParam, false};
        case WM_KEYUP:
        case WM_SYSKEYUP:
            return InputEvent{message.wParam, true};
        case WM_LBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
            return InputEvent{VK_LBUTTON, false};
        case WM_LBUTTONUP:
        case WM_NCLBUTTONUP:
            return InputEvent{VK_LBUTTON, true};
        case WM_MOUSEWHEEL:
            return InputEvent{kWheel, false};
        default:
            return std::nullopt;
    }
}

LRESULT CALLBACK NoteInput(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && wParam == PM_REMOVE) {
        if (const std::optional<InputEvent> event = EventOf(*reinterpret_cast<const MSG*>(lParam)))
            Seen().push_back(*event);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Every time the driver has to make up for the window system, it says so on the test's output,
// where the recoveries of a run can be counted.
void LogRecovery(const std::string& what) {
    std::printf("[recovery] %s\n", what.c_str());
    std::fflush(stdout);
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
                          virtualKey == VK_DOWN || virtualKey == VK_PRIOR ||
                          virtualKey == VK_NEXT || virtualKey == VK_HOME || virtualKey == VK_END;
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
        case TKey::Space:
            return VK_SPACE;
        case TKey::PageUp:
            return VK_PRIOR;
        case TKey::PageDown:
            return VK_NEXT;
        case TKey::Home:
            return VK_HOME;
        case TKey::End:
            return VK_END;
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

// The top-level window of the thread that was activated last, by the program or the window
// manager.
HWND& LastActivated() {
    static HWND window = nullptr;
    return window;
}

bool IsOurs(HWND window) {
    return window != nullptr && GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
}

std::string DescriptionOf(HWND window) {
    if (window == nullptr) return "no window";
    const std::string name =
        IsOurs(window) ? "'" + Narrow(TextOf(window)) + "'" : "another process's window";
    return name + " (" + Narrow(ClassOf(window)) + ")";
}

// The window that should have the keyboard: the one with the focus or, when Wine has given the
// foreground to a window of another process (its desktop, after a click that missed) and left
// the thread without a focus, the window the thread activated last, if it takes input. A box
// that never took the keyboard has neither: its disabled owner was the last one activated.
HWND WindowForKeyboard() {
    if (HWND focus = GetFocus()) return GetAncestor(focus, GA_ROOT);
    if (IsOurs(GetForegroundWindow())) return nullptr;
    HWND last = LastActivated();
    return last != nullptr && IsWindowVisible(last) && IsWindowEnabled(last) ? last : nullptr;
}

// Windows gives input to the foreground window; the X server may take a moment to give it the
// keyboard, or give it away, and it is asked for again until it has.
void WaitForKeyboard() {
    bool logged = false;
    RunUntil(
        [&logged] {
            HWND window = WindowForKeyboard();
            if (window == nullptr) return false;
            if (GetForegroundWindow() == window && GetFocus() != nullptr) return true;
            if (!logged)
                LogRecovery("the foreground from " + DescriptionOf(GetForegroundWindow()) +
                            " back to " + DescriptionOf(window));
            logged = true;
            SetForegroundWindow(window);
            return false;
        },
        "the keyboard to the window with the focus");
}

// Which of the events sent the thread has taken since `from`; they may come in another order
// than sent once some were sent again.
std::vector<bool> TakenOf(const std::vector<InputEvent>& sent, std::size_t from) {
    std::vector<InputEvent> seen(Seen().begin() + static_cast<std::ptrdiff_t>(from), Seen().end());
    std::vector<bool> taken;
    for (const InputEvent& event : sent) {
        const auto found = std::find(seen.begin(), seen.end(), event);
        taken.push_back(found != seen.end());
        if (found != seen.end()) seen.erase(found);
    }
    return taken;
}

bool AllTaken(const std::vector<bool>& taken) {
    return std::find(taken.begin(), taken.end(), false) == taken.end();
}

bool PressLost(const std::vector<InputEvent>& sent, const std::vector<bool>& taken) {
    for (std::size_t at = 0; at < sent.size(); ++at) {
        if (!taken[at] && !sent[at].up) return true;
    }
    return false;
}

std::string LostList(const std::vector<InputEvent>& sent, const std::vector<bool>& taken) {
    std::string list;
    for (std::size_t at = 0; at < sent.size(); ++at) {
        if (taken[at]) continue;
        list += (list.empty() ? "" : ", ") + std::string(sent[at].up ? "release" : "press") +
                " of key " + std::to_string(sent[at].key);
    }
    return list;
}

// Input that comes when Windows has no window for it, or has given the foreground to another
// process, is lost: after a box has closed the X server may leave a few milliseconds without a
// window with the keyboard. Every press and release is waited for, and what was lost is sent
// again once `ready` has made sure it can reach its window: the whole input if a press was
// lost, since a key or a click acts on its press, else the releases.
void SendInputs(const std::vector<INPUT>& inputs, const std::vector<InputEvent>& sent,
                const std::function<void()>& ready, const std::string& what) {
    constexpr int kTries = 5;
    constexpr std::chrono::seconds kTry{2};
    std::vector<INPUT> pending = inputs;
    std::size_t from = 0;
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        ready();
        if (pending.size() == inputs.size()) from = Seen().size();
        SendInput(static_cast<UINT>(pending.size()), pending.data(), sizeof(INPUT));
        if (RunFor([&] { return AllTaken(TakenOf(sent, from)); }, kTry)) return;
        const std::vector<bool> taken = TakenOf(sent, from);
        const bool whole = PressLost(sent, taken);
        LogRecovery(what + ": lost " + LostList(sent, taken) + "; sent " +
                    (whole ? "all of it" : "the releases") + " again");
        pending.clear();
        for (std::size_t at = 0; at < sent.size(); ++at) {
            if (whole || !taken[at]) pending.push_back(inputs[at]);
        }
    }
    ADD_FAILURE() << "the window system did not deliver " << what << " in " << kTries << " tries";
}

// The modifiers go down first and up last, as fingers press them.
void SendKey(WORD virtualKey, const TShiftState& held) {
    std::vector<WORD> modifiers;
    if (held.shift) modifiers.push_back(VK_SHIFT);
    if (held.ctrl) modifiers.push_back(VK_CONTROL);
    if (held.alt) modifiers.push_back(VK_MENU);
    std::vector<InputEvent> sent;
    for (const WORD modifier : modifiers) sent.push_back({modifier, false});
    sent.push_back({virtualKey, false});
    sent.push_back({virtualKey, true});
    for (auto at = modifiers.rbegin(); at != modifiers.rend(); ++at) sent.push_back({*at, true});
    std::vector<INPUT> inputs;
    for (const InputEvent& event : sent)
        inputs.push_back(KeyInput(static_cast<WORD>(event.key), event.up));
    SendInputs(inputs, sent, WaitForKeyboard, "a key");
}

INPUT MouseInput(DWORD flags, POINT at = {}) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = flags;
    return input;
}

// The pointer on the middle of the control, where the control is now (Wine may move a new
// window away for a moment), until Windows finds the control itself under it. Wine's stacking
// may leave a box's disabled owner above the box for its hit-testing; the box is then lifted,
// as Windows keeps an owned window above its owner.
void AimAt(HWND control) {
    bool lifted = false;
    bool missed = false;
    RunUntil(
        [&] {
            const TRect place = ScreenRectOf(control);
            const POINT target{place.left + place.width / 2, place.top + place.height / 2};
            POINT cursor{};
            GetCursorPos(&cursor);
            if (cursor.x != target.x || cursor.y != target.y) {
                INPUT move = MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, target);
                SendInput(1, &move, sizeof(INPUT));
                return false;
            }
            HWND hit = WindowFromPoint(target);
            if (hit == control) return true;
            HWND root = GetAncestor(control, GA_ROOT);
            if (IsOurs(hit) && GetAncestor(hit, GA_ROOT) != root) {
                if (!lifted)
                    LogRecovery("lifted " + DescriptionOf(root) + " above " +
                                DescriptionOf(GetAncestor(hit, GA_ROOT)));
                lifted = true;
                SetWindowPos(root, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            } else if (!missed) {
                LogRecovery("waited for " + DescriptionOf(control) + " under the pointer, not " +
                            DescriptionOf(hit));
                missed = true;
            }
            return false;
        },
        "the control under the pointer");
}

void ClickOn(HWND control) {
    SendInputs(
        {MouseInput(MOUSEEVENTF_LEFTDOWN), MouseInput(MOUSEEVENTF_LEFTUP)},
        {{VK_LBUTTON, false}, {VK_LBUTTON, true}}, [control] { AimAt(control); }, "a click");
}

// The button pressed at one point of the control and released at another, the pointer moving
// between them as a hand drags it.
void DragOver(HWND control, POINT from, POINT to) {
    ClientToScreen(control, &from);
    ClientToScreen(control, &to);
    constexpr DWORD kAt = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInputs(
        {MouseInput(kAt | MOUSEEVENTF_LEFTDOWN, from), MouseInput(kAt | MOUSEEVENTF_LEFTUP, to)},
        {{VK_LBUTTON, false}, {VK_LBUTTON, true}}, [control] { AimAt(control); }, "a drag");
}

// Notches away from the user are positive, as Windows counts them.
void WheelOver(HWND control, int notches) {
    INPUT wheel = MouseInput(MOUSEEVENTF_WHEEL);
    wheel.mi.mouseData = static_cast<DWORD>(notches * WHEEL_DELTA);
    SendInputs(
        {wheel}, {{kWheel, false}}, [control] { AimAt(control); }, "a turn of the wheel");
}

// What the control's accessible object answers, as a screen reader asks it.
template <class Answer>
Answer AskAccessible(HWND window, const std::function<Answer(IAccessible&, VARIANT)>& ask) {
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible)))) {
        ADD_FAILURE() << "no accessible object for " << Narrow(ClassOf(window));
        return {};
    }
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    Answer answer = ask(*accessible, self);
    accessible->Release();
    return answer;
}

TAccessibleRole RoleOf(const VARIANT& role) {
    if (role.vt == VT_BSTR && std::wstring(role.bstrVal) == L"h1") return TAccessibleRole::Heading;
    if (role.vt != VT_I4) return TAccessibleRole::Label;
    switch (role.lVal) {
        case ROLE_SYSTEM_CLIENT:
            return TAccessibleRole::Window;
        case ROLE_SYSTEM_DIALOG:
            return TAccessibleRole::Dialog;
        case ROLE_SYSTEM_ALERT:
            return TAccessibleRole::Alert;
        case ROLE_SYSTEM_GROUPING:
            return TAccessibleRole::Grouping;
        case ROLE_SYSTEM_TEXT:
            return TAccessibleRole::Text;
        case ROLE_SYSTEM_PUSHBUTTON:
            return TAccessibleRole::Button;
        case ROLE_SYSTEM_GRAPHIC:
            return TAccessibleRole::Icon;
        default:
            // Static text: a label's, or a box's message.
            return TAccessibleRole::Label;
    }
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

std::string Described(const TRect& place) {
    return std::to_string(place.left) + "," + std::to_string(place.top) + " " +
           std::to_string(place.width) + "x" + std::to_string(place.height);
}

// Wine may move a new window to the screen's corner for a few milliseconds while the window
// manager frames it: a place counts once it has held for a while.
TRect SettledPlaceOf(HWND window) {
    constexpr std::chrono::milliseconds kSettle{100};
    TRect place = ScreenRectOf(window);
    std::string moves;
    Clock::time_point since = Clock::now();
    RunUntil(
        [&] {
            const TRect now = ScreenRectOf(window);
            if (now != place) {
                moves += " from " + Described(place) + " to " + Described(now);
                place = now;
                since = Clock::now();
            }
            return Clock::now() - since >= kSettle;
        },
        "a window's place to settle");
    if (!moves.empty()) LogRecovery("read " + DescriptionOf(window) + " once it had moved" + moves);
    return place;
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
    TRect Frame() override { return SettledPlaceOf(box_); }
    TRect OkButton() override { return SettledPlaceOf(GetDlgItem(box_, IDOK)); }
    void PressKey(const TKeyEvent& key) override { SendKey(VirtualKeyOf(key), key.shift); }
    void ClickOk() override { ClickOn(GetDlgItem(box_, IDOK)); }
    std::string FocusedPart() override {
        HWND focus = GetFocus();
        if (focus != nullptr && focus == Text()) return "Message";
        return focus != nullptr && focus == GetDlgItem(box_, IDOK) ? "OK" : "";
    }
    // The scroll bar's position, which the text keeps at 96 dpi.
    int ScrollTop() override {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_POS;
        GetScrollInfo(Text(), SB_VERT, &info);
        return info.nPos;
    }
    void Wheel(int notches) override { WheelOver(Text(), notches); }
    // The message has no line that wraps: its lines are the ones shown, a font's height apart.
    void SelectInMessage(int first, int count) override {
        HWND text = Text();
        HDC context = GetDC(text);
        HGDIOBJ previous =
            SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(text, WM_GETFONT, 0, 0)));
        TEXTMETRICW metrics{};
        GetTextMetricsW(context, &metrics);
        const std::wstring message = TextOf(text);
        const auto pointAt = [&](std::size_t at) {
            const std::size_t feed = std::wstring_view(message).substr(0, at).rfind(L'\n');
            const std::size_t start = feed == std::wstring::npos ? 0 : feed + 1;
            const auto line = std::count(
                message.begin(), message.begin() + static_cast<std::ptrdiff_t>(start), L'\n');
            SIZE size{};
            GetTextExtentPoint32W(context, message.data() + start, static_cast<int>(at - start),
                                  &size);
            return POINT{size.cx,
                         static_cast<LONG>(line * metrics.tmHeight + metrics.tmHeight / 2)};
        };
        const POINT from = pointAt(static_cast<std::size_t>(first));
        const POINT to = pointAt(static_cast<std::size_t>(first + count));
        SelectObject(context, previous);
        ReleaseDC(text, context);
        DragOver(text, from, to);
    }
    // As the window menu does it.
    void Minimise() override { SendMessageW(box_, WM_SYSCOMMAND, SC_MINIMIZE, 0); }
    // Back means shown and with the keyboard again: Wine and the window manager may iconify
    // the window once more after it was restored, and the box must come back from that too.
    bool Minimised() override {
        RunFor(
            [this] {
                return IsIconic(box_) == FALSE && IsWindowVisible(box_) != FALSE &&
                       GetForegroundWindow() == box_ && IsChild(box_, GetFocus());
            },
            std::chrono::seconds(10));
        return IsIconic(box_) != FALSE || GetForegroundWindow() != box_;
    }

private:
    HWND Text() const { return ChildOfClass(box_, L"TMessageView"); }

    HWND box_;
};

class Win32Driver : public BackendDriver {
public:
    Win32Driver() {
        current_ = this;
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        inputHook_ = SetWindowsHookExW(WH_GETMESSAGE, NoteInput, nullptr, GetCurrentThreadId());
        boxHook_ = SetWindowsHookExW(WH_CBT, NoteWindows, nullptr, GetCurrentThreadId());
        timer_ = SetTimer(nullptr, 0, kTickMilliseconds, LookForBox);
    }
    ~Win32Driver() override {
        KillTimer(nullptr, timer_);
        UnhookWindowsHookEx(boxHook_);
        UnhookWindowsHookEx(inputHook_);
        CoUninitialize();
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

    void Click(const TControl& control) override { ClickOn(WindowOf(control)); }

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

    TRect Frame(const TForm& form) override { return SettledPlaceOf(WindowOf(form)); }

    bool AcceptsInput(const TForm& form) override {
        return IsWindowEnabled(WindowOf(form)) != FALSE;
    }

    TAccessibleRole AccessibleRole(const TControl& control) override {
        return AskAccessible<TAccessibleRole>(WindowOf(control),
                                              [](IAccessible& object, VARIANT self) {
                                                  VARIANT role;
                                                  VariantInit(&role);
                                                  object.get_accRole(self, &role);
                                                  const TAccessibleRole answer = RoleOf(role);
                                                  VariantClear(&role);
                                                  return answer;
                                              });
    }

    std::string AccessibleName(const TControl& control) override {
        return AskAccessible<std::string>(WindowOf(control), [](IAccessible& object, VARIANT self) {
            BSTR name = nullptr;
            object.get_accName(self, &name);
            const std::string answer = name != nullptr ? Narrow(name) : std::string();
            SysFreeString(name);
            return answer;
        });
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

    // Which window the thread activated last; and a box that has gone may leave its handle to
    // the next one.
    static LRESULT CALLBACK NoteWindows(int code, WPARAM wParam, LPARAM lParam) {
        const auto window = reinterpret_cast<HWND>(wParam);
        if (code == HCBT_ACTIVATE) LastActivated() = window;
        if (code == HCBT_DESTROYWND && window == LastActivated()) LastActivated() = nullptr;
        if (code == HCBT_DESTROYWND && current_ != nullptr && window == current_->handledBox_)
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
