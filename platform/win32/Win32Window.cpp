#include <utility>

#include "platform/NativeFactory.hpp"
#include "platform/win32/Accessibility.hpp"
#include "platform/win32/ApplicationIcon.hpp"
#include "platform/win32/Dpi.hpp"
#include "platform/win32/FormKeys.hpp"
#include "platform/win32/KeyboardCues.hpp"
#include "platform/win32/MessageLoop.hpp"
#include "platform/win32/Win32Part.hpp"
#include "platform/win32/Win32Text.hpp"
#include "platform/win32/WindowClass.hpp"
#include "platform/win32/WorkArea.hpp"

namespace tueftelmond {
namespace {

constexpr DWORD kFormStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kBoxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kBoxExtendedStyle = WS_EX_DLGMODALFRAME;

DWORD StyleOf(TWindowKind kind) { return kind == TWindowKind::Form ? kFormStyle : kBoxStyle; }

DWORD ExtendedStyleOf(TWindowKind kind) {
    return kind == TWindowKind::Form ? 0 : kBoxExtendedStyle;
}

const wchar_t* ClassOf(TWindowKind kind) {
    return kind == TWindowKind::Form ? WindowClass::kForm : WindowClass::kMessageForm;
}

UINT ControlNameMessage() {
    static const UINT message = RegisterWindowMessageW(L"Tueftelmond.ControlName");
    return message;
}

// Test tools in another process read a control's name from its window, one UTF-16 unit per
// message: wParam the control's ID, lParam the unit's index; 0 answers past the end. The
// control may stand inside a frame, where GetDlgItem does not look.
LRESULT ControlNameUnit(HWND window, WPARAM id, LPARAM index) {
    std::pair<int, HWND> search{static_cast<int>(id), nullptr};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM wanted) -> BOOL {
            auto& [childId, found] = *reinterpret_cast<std::pair<int, HWND>*>(wanted);
            if (GetDlgCtrlID(child) == childId) found = child;
            return found == nullptr;
        },
        reinterpret_cast<LPARAM>(&search));
    const TNative* native = search.second != nullptr ? NativeOf(search.second) : nullptr;
    if (native == nullptr || index < 0) return 0;
    const std::wstring name = Widen(native->Name());
    const auto at = static_cast<std::size_t>(index);
    return at < name.size() ? name[at] : 0;
}

// A top-level window: a form with a single fixed border, the system menu and the minimise and
// maximise boxes, or a message box with a dialog frame and only a close box. It reports what
// Windows tells it to its events, follows WM_DPICHANGED with everything in it, and answers
// test tools in other processes the component names of its controls. Places and sizes cross
// the interface at 96 dpi of the window's density.
class Win32Window : public Win32Part<NativeWindow> {
public:
    Win32Window(TWindowKind kind, NativeWindowEvents& events)
        : Win32Part(ClassOf(kind), StyleOf(kind), ExtendedStyleOf(kind)),
          kind_(kind),
          events_(events) {
        buttonIsOk = kind == TWindowKind::Box;
        onMessage = [this](UINT message, WPARAM wParam, LPARAM lParam) {
            return HandleMessage(message, wParam, lParam);
        };
        dialogKeys = [this](const MSG& message) { return HandleWindowKey(events_, message); };
        noteFocus = [this] { NoteFocus(); };
    }

    bool Shown() const override { return IsWindowVisible(Window()) != FALSE; }
    bool Active() const override { return GetActiveWindow() == Window(); }
    // Once the minimising that told of it is done: restored inside it, Wine leaves the X
    // window minimised.
    void Restore() override {
        restoring_ = true;
        if (IsIconic(Window()) != FALSE) PostMessageW(Window(), WM_SYSCOMMAND, SC_RESTORE, 0);
    }

    // The labels and frames inside show the window's background through.
    void SetColours(TColor::Rgb text, std::optional<TColor::Rgb> background) override {
        TNative::SetColours(text, background);
        RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }

    // A box sounds as it opens, as the system's own do; the error box raises an alert.
    void SetAccessible(TAccessibleRole role, std::string_view name,
                       std::string_view description) override {
        alert_ = role == TAccessibleRole::Alert;
        TNative::SetAccessible(role, name, description);
    }

    void SetClientSize(TSize size) override {
        client_ = size;
        const SIZE outer = Outer();
        SetWindowPos(Window(), nullptr, 0, 0, outer.cx, outer.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    TSize OuterSize() const override {
        const SIZE outer = Outer();
        return {ToDesign(outer.cx), ToDesign(outer.cy)};
    }

    // A box not shown yet stands where its owner does.
    TRect WorkArea() const override {
        HWND placed = !Shown() && owner_ != nullptr ? owner_ : Window();
        const TRect work = WorkAreaNear(placed);
        return {ToDesign(work.left), ToDesign(work.top), ToDesign(work.width),
                ToDesign(work.height)};
    }

    TRect OuterRect() const override {
        RECT place{};
        GetWindowRect(Window(), &place);
        return {ToDesign(place.left), ToDesign(place.top), ToDesign(place.right - place.left),
                ToDesign(place.bottom - place.top)};
    }

    // A place that is where the window stands at 96 dpi leaves it where it is to the pixel.
    void MoveTo(TPoint place) override {
        const TRect now = OuterRect();
        if (now.left == place.x && now.top == place.y) return;
        SetWindowPos(Window(), nullptr, Scaled(place.x, dpi), Scaled(place.y, dpi), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // The box opens at the density of its owner's monitor.
    void SetOwner(NativeWindow& owner) override {
        owner_ = dynamic_cast<TNative&>(owner).Window();
        SetWindowLongPtrW(Window(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner_));
        const int ownerDpi = DpiOf(owner_);
        if (ownerDpi != dpi) FollowDpi(ownerDpi);
    }

    void Show() override {
        ShowApplicationIcon(*this);
        InitializeKeyboardCues(Window());
        ShowWindow(Window(), SW_SHOW);
        SetForegroundWindow(Window());
        if (kind_ == TWindowKind::Box) AnnounceMessageBox(Window(), alert_);
    }

    // Windows activates the owner of an owned window that goes; the X server is told so too.
    void Hide() override {
        const bool wasActive = Active();
        ShowWindow(Window(), SW_HIDE);
        if (!wasActive || owner_ == nullptr || !IsWindowEnabled(owner_)) return;
        SetForegroundWindow(owner_);
        SetActiveWindow(owner_);
    }

    void RunModal() override {
        modalEnded_ = false;
        RunMessageLoop([this] { return modalEnded_; });
    }

    void EndModal() override {
        modalEnded_ = true;
        PostMessageW(Window(), WM_NULL, 0, 0);
    }

private:
    // Windows takes the focus from a minimised window and gives it none back when it is
    // restored; Wine may even report the activation before the restore, while the window takes
    // no focus. A window restored because it must stay in sight takes the keyboard back too,
    // whichever window Windows would rather give it to.
    // Asked to minimise, the window is told first: a window the layer restores at once is
    // never minimised, which spares the window manager an iconify and a restore that race.
    std::optional<LRESULT> Minimising() {
        restoring_ = false;
        events_.Minimised();
        if (!std::exchange(restoring_, false)) return std::nullopt;
        return 0;
    }

    void Resized(WPARAM how) {
        if (how == SIZE_MINIMIZED) {
            events_.Minimised();
            return;
        }
        const bool restoredToStayInSight = std::exchange(restoring_, false);
        if (restoredToStayInSight) SetForegroundWindow(Window());
        if ((restoredToStayInSight || Active()) && !IsChild(Window(), GetFocus())) {
            events_.Activated();
        }
    }

    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == ControlNameMessage() && message != 0)
            return ControlNameUnit(Window(), wParam, lParam);
        switch (message) {
            case WM_CLOSE:
                events_.CloseRequested();
                return 0;
            case WM_SYSCOMMAND:
                return (wParam & 0xFFF0) == SC_MINIMIZE ? Minimising() : std::nullopt;
            case WM_ACTIVATE:
                // The layer gives the focus back, not Windows.
                if (LOWORD(wParam) == WA_INACTIVE) {
                    events_.Deactivated();
                } else if (HIWORD(wParam) == 0) {
                    events_.Activated();
                }
                return 0;
            case WM_SIZE:
                Resized(wParam);
                return std::nullopt;
            case WM_DPICHANGED:
                FollowSuggestedDpi(wParam, lParam);
                return 0;
            case WM_DISPLAYCHANGE:
                events_.WorkAreaChanged();
                return std::nullopt;
            case WM_SETTINGCHANGE:
                if (wParam == SPI_SETWORKAREA) {
                    events_.WorkAreaChanged();
                } else {
                    events_.ThemeChanged();
                }
                return std::nullopt;
            case WM_SYSCOLORCHANGE:
                events_.ThemeChanged();
                return std::nullopt;
            default:
                return std::nullopt;
        }
    }

    // After every message: the events hear of each change of the focus.
    void NoteFocus() {
        HWND focus = GetFocus();
        if (focus == knownFocus_) return;
        knownFocus_ = focus;
        events_.FocusChanged();
    }

    void FollowDpi(int newDpi) {
        dpi = newDpi;
        EnumChildWindows(
            Window(),
            [](HWND child, LPARAM) -> BOOL {
                if (TNative* native = NativeOf(child)) native->FollowDpi();
                return TRUE;
            },
            0);
        ShowApplicationIcon(*this);
    }

    // On a monitor of another density everything is laid out again at it, from the place
    // Windows suggests, which keeps the client area's size at 96 dpi scaled.
    void FollowSuggestedDpi(WPARAM wParam, LPARAM lParam) {
        FollowDpi(LOWORD(wParam));
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(Window(), nullptr, suggested.left, suggested.top,
                     suggested.right - suggested.left, suggested.bottom - suggested.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        events_.WorkAreaChanged();
        RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }

    // The window's outer size in pixels for the client size set: with the frame the window
    // has, once it has a client area, which Wine draws at the monitor's own density, whatever
    // WM_DPICHANGED said; before, the frame Windows computes for the density.
    SIZE Outer() const {
        RECT window{};
        RECT client{};
        GetWindowRect(Window(), &window);
        GetClientRect(Window(), &client);
        SIZE frame{window.right - window.left - client.right,
                   window.bottom - window.top - client.bottom};
        if (client.right <= 0 || client.bottom <= 0) {
            const RECT computed =
                FrameAtDpi(RECT{0, 0, 0, 0}, StyleOf(kind_), ExtendedStyleOf(kind_), dpi);
            frame = {computed.right - computed.left, computed.bottom - computed.top};
        }
        return {Scaled(client_.width, dpi) + frame.cx, Scaled(client_.height, dpi) + frame.cy};
    }

    int ToDesign(int pixels) const { return MulDiv(pixels, USER_DEFAULT_SCREEN_DPI, dpi); }

    TWindowKind kind_;
    NativeWindowEvents& events_;
    TSize client_;
    HWND owner_ = nullptr;
    // The focus the events last heard of.
    HWND knownFocus_ = nullptr;
    bool alert_ = false;
    bool modalEnded_ = false;
    bool restoring_ = false;
};

}  // namespace

std::unique_ptr<NativeWindow> MakeNativeWindow(TWindowKind kind, NativeWindowEvents& events) {
    return std::make_unique<Win32Window>(kind, events);
}

}  // namespace tueftelmond
