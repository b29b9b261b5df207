/*
 * Builds a modal message box and runs it until it is closed. The constructor makes the window and
 * its controls, then measures, lays out and centres them; Run disables the owner, pumps messages
 * and afterwards hands activation and focus back. Keys and window messages come in through two
 * callbacks set on native_, and closing only sets closed_, which the loop reads. ShowAtDensity has
 * to come before Layout, both at the start and after a change of density, because it makes the
 * font and the text view that Layout measures.
 */
#include "platform/win32/ModalBox.hpp"

#include <cstring>

#include "platform/Centring.hpp"
#include "platform/MessageBoxKeys.hpp"
#include "platform/win32/Accessibility.hpp"
#include "platform/win32/Dpi.hpp"
#include "platform/win32/FormKeys.hpp"
#include "platform/win32/KeyboardCues.hpp"
#include "platform/win32/MessageLoop.hpp"
#include "platform/win32/Win32Text.hpp"
#include "platform/win32/WindowClass.hpp"
#include "platform/win32/WorkArea.hpp"

namespace tueftelmond {
namespace {

// The window is created with these same two styles that FrameFor measures with; if they differed,
// the client area would miss the size laid out for it.
constexpr DWORD kBoxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kBoxExtendedStyle = WS_EX_DLGMODALFRAME;

FontHandle MessageFont(int dpi) {
    const NONCLIENTMETRICSW metrics = NonClientMetricsAtDpi(dpi);
    return FontHandle(CreateFontIndirectW(&metrics.lfMessageFont), DeleteObject);
}

// The rectangle starts as the client area at 0,0, so the frame pushes its left and top below zero;
// the differences give the whole outer size.
SIZE FrameFor(TSize client, int dpi) {
    const RECT frame =
        FrameAtDpi(RECT{0, 0, client.width, client.height}, kBoxStyle, kBoxExtendedStyle, dpi);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void Place(HWND window, const TRect& place) {
    SetWindowPos(window, nullptr, place.left, place.top, place.width, place.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// IDs of the box's own: its button is the dialogs' IDOK.
constexpr int kIconId = TNative::kFirstControlId;
constexpr int kTextId = TNative::kFirstControlId + 1;

// The size Windows' own message boxes give their buttons at 96 dpi.
constexpr TSize kButton{75, 23};

}  // namespace

// The active window and the focus are read before the box's window exists, so they are still the
// owner's. Members initialise in the order of their declaration, and dpi_ reads owner_, so it must
// stay declared after it.
ModalBox::ModalBox(TNative& native, TMsgDlgType type, const std::string& caption,
                   const std::string& message)
    : native_(native),
      type_(type),
      message_(message),
      wideMessage_(Widen(message)),
      owner_(GetActiveWindow()),
      ownerFocus_(GetFocus()),
      dpi_(DpiOf(owner_)) {
    native_.background = BrushOf(clBtnFace);
    WindowClass::Create(WindowClass::kMessageForm, kBoxStyle, kBoxExtendedStyle, owner_, &native_);
    native_.dpi = dpi_;
    SetWindowTextW(native_.window, Widen(caption).c_str());
    SetAccessibleRole(native_.window, TMessageForm::RoleOf(type) == TMessageRole::Alert
                                          ? AccessibleRole::Alert
                                          : AccessibleRole::Dialog);
    SetAccessibleDescription(native_.window, Widen(TMessageForm::DescriptionOf(type, message)));
    // Set once the window exists, so this handler sees none of the messages sent while it is being
    // created.
    native_.onMessage = [this](UINT windowMessage, WPARAM wParam, LPARAM lParam) {
        return HandleMessage(windowMessage, wParam, lParam);
    };
    native_.dialogKeys = [this](const MSG& queued) { return HandleKey(queued); };
    CreateControls();
    ShowAtDensity();
    const TRect work = WorkAreaNear(owner_);
    const SIZE frame = Layout(work);
    const TPoint place = CentredIn(work, {frame.cx, frame.cy});
    Place(native_.window, {place.x, place.y, frame.cx, frame.cy});
}

// After a finished Run the window is already gone and IsWindow skips it; otherwise it is destroyed
// here, with the owner enabled first. The callbacks capture this, and native_ belongs to the
// caller and outlives the box, so they are cleared.
ModalBox::~ModalBox() {
    if (owner_ != nullptr) EnableWindow(owner_, TRUE);
    if (IsWindow(native_.window)) DestroyWindow(native_.window);
    native_.window = nullptr;
    native_.onMessage = nullptr;
    native_.dialogKeys = nullptr;
}

void ModalBox::CreateControls() {
    WindowClass::Create(L"Static", WS_CHILD | WS_VISIBLE | SS_ICON, 0, native_.window, &icon_,
                        kIconId);
    SetAccessibleRole(icon_.window, AccessibleRole::Graphic);
    SetAccessibleName(icon_.window, Widen(TMessageForm::IconMeaningOf(type_)));
    WindowClass::Create(L"Button", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0,
                        native_.window, &ok_, IDOK);
    SetWindowTextW(ok_.window, L"OK");
    ok_.onClick = [this] { Close(); };
    SetAccessibleRole(ok_.window, AccessibleRole::PushButton);
}

// The font, the system's icon and the text's view at the box's density.
void ModalBox::ShowAtDensity() {
    font_ = MessageFont(dpi_);
    SendMessageW(ok_.window, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
    const int iconSize = Scaled(32, dpi_);
    const WORD systemIcon = type_ == TMsgDlgType::mtError ? OIC_HAND : OIC_NOTE;
    IconHandle icon = IconOf(nullptr, MAKEINTRESOURCEW(systemIcon), iconSize, iconSize);
    SendMessageW(icon_.window, STM_SETICON, reinterpret_cast<WPARAM>(icon.get()), 0);
    // The control already has the new image when this assignment frees the old one.
    iconImage_ = std::move(icon);
    // The view is given its font when it is made, so another density takes a new view. Destroying
    // the old one would lose the focus, which is therefore noted first and set again at the end.
    const bool textFocused = text_ != nullptr && GetFocus() == text_->Window();
    if (text_ != nullptr) DestroyWindow(text_->Window());
    text_ = std::make_unique<MessageView>(native_.window, wideMessage_, font_.get());
    SetWindowLongPtrW(text_->Window(), GWLP_ID, kTextId);
    if (textFocused) SetFocus(text_->Window());
}

// What the layout needs to know of the text and the button, measured in the box's font.
TMessageMetrics ModalBox::Measure(HDC context) const {
    TEXTMETRICW text{};
    GetTextMetricsW(context, &text);
    TMessageMetrics metrics;
    // This function keeps the device context, which Layout releases, so the metrics must not be
    // used after Layout returns.
    metrics.lineWidth = [context](std::string_view line) {
        // Past a few thousand characters a line is wider than any screen.
        const std::wstring wide = Widen(line.substr(0, 4096));
        SIZE size{};
        GetTextExtentPoint32W(context, wide.data(), static_cast<int>(wide.size()), &size);
        return static_cast<int>(size.cx);
    };
    // Not a pure measurement: Wrap also breaks the view's own lines anew for the width asked
    // about.
    metrics.wrappedHeight = [this](int width) { return text_->Wrap(width); };
    metrics.lineHeight = static_cast<int>(text.tmHeight);
    metrics.scrollBarWidth = SystemMetricAtDpi(SM_CXVSCROLL, dpi_);
    metrics.button = {Scaled(kButton.width, dpi_), Scaled(kButton.height, dpi_)};
    return metrics;
}

// Laid out by the layer's rules for the work area; returns the frame's size.
SIZE ModalBox::Layout(const TRect& work) {
    // Places the controls but not the box itself: the constructor centres the returned size, while
    // FollowDpi puts it at the suggested corner. The font has to be selected before Measure reads
    // the context, and the previous one goes back before the release.
    HDC context = GetDC(native_.window);
    HGDIOBJ previous = SelectObject(context, font_.get());
    // The last argument is the scale against 96 dpi, so 144 dpi gives 1.5.
    const TMessageBoxGeometry box = LayOutMessageBox(
        message_, Measure(context), work, dpi_ / static_cast<double>(USER_DEFAULT_SCREEN_DPI));
    SelectObject(context, previous);
    ReleaseDC(native_.window, context);
    Place(icon_.window, box.icon);
    text_->Place(box.text.left, box.text.top, box.text.width, box.text.height);
    Place(ok_.window, box.button);
    return FrameFor(box.client, dpi_);
}

// On a monitor of another density the box is laid out again at it, from the place Windows
// suggests.
void ModalBox::FollowDpi(WPARAM wParam, LPARAM lParam) {
    // Set first, since the font, the icon, the metrics and the frame are all worked out from it.
    dpi_ = LOWORD(wParam);
    native_.dpi = dpi_;
    ShowAtDensity();
    // Only the corner of the suggested rectangle is used; the size comes from a new layout, as the
    // text may wrap differently in the other monitor's work area.
    const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
    const SIZE frame = Layout(WorkAreaOf(MonitorFromRect(&suggested, MONITOR_DEFAULTTONEAREST)));
    Place(native_.window, {suggested.left, suggested.top, frame.cx, frame.cy});
    InvalidateRect(native_.window, nullptr, TRUE);
}

// Good for one showing: the window is destroyed at the end and closed_ stays true.
void ModalBox::Run() {
    if (owner_ != nullptr) EnableWindow(owner_, FALSE);
    InitializeKeyboardCues(native_.window);
    ShowWindow(native_.window, SW_SHOW);
    SetForegroundWindow(native_.window);
    SetFocus(ok_.window);
    AnnounceMessageBox(native_.window, type_ == TMsgDlgType::mtError);
    RunMessageLoop([this] { return closed_; });
    // The owner is enabled before the box is destroyed; Windows cannot activate a disabled window
    // and would bring another one forward instead.
    if (owner_ != nullptr) {
        EnableWindow(owner_, TRUE);
        SetForegroundWindow(owner_);
        SetActiveWindow(owner_);
    }
    DestroyWindow(native_.window);
    // The control may have been destroyed while the box was open, or there was none.
    if (IsWindow(ownerFocus_)) SetFocus(ownerFocus_);
}

bool ModalBox::HandleKey(const MSG& message) {
    const std::optional<TKeyEvent> key = KeyEventOf(message);
    if (!key) return false;
    switch (MessageBoxKeys::Handle(*key)) {
        case TMessageBoxAction::Close:
            Close();
            return true;
        case TMessageBoxAction::Copy:
            CopyMessage();
            return true;
        case TMessageBoxAction::ToControl:
            break;
    }
    if (message.message != WM_KEYDOWN) return false;
    // Tab goes between the box's two controls; its only text scrolls by the keys wherever
    // the focus is.
    if (message.wParam == VK_TAB) {
        // With two controls Shift+Tab leads to the same place as Tab, so Shift is not looked at.
        // Focus anywhere else goes to OK.
        SetFocus(GetFocus() == ok_.window ? text_->Window() : ok_.window);
        return true;
    }
    return text_->HandleKey(message.wParam);
}

std::optional<LRESULT> ModalBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // With the focus on OK the wheel arrives here, passed up by the button's default handling.
        // The view has to consume it, as default handling there would send it back to this window.
        case WM_MOUSEWHEEL:
            return SendMessageW(text_->Window(), WM_MOUSEWHEEL, wParam, lParam);
        case WM_CLOSE:
            // Answering 0 keeps Windows from destroying the window at once; Run does that after
            // enabling the owner.
            Close();
            return 0;
        case WM_DPICHANGED:
            FollowDpi(wParam, lParam);
            return 0;
        case WM_ACTIVATE:
            // The high word tells whether the window is minimised, so only the low word is
            // compared. A focus already inside the box stays where it is.
            if (LOWORD(wParam) != WA_INACTIVE && !IsChild(native_.window, GetFocus()))
                SetFocus(ok_.window);
            return 0;
        default:
            return std::nullopt;
    }
}

// The whole message, with line breaks as Windows programs paste them.
void ModalBox::CopyMessage() const {
    std::wstring copied;
    for (const wchar_t c : wideMessage_) {
        if (c == L'\n') copied += L'\r';
        copied += c;
    }
    if (!OpenClipboard(native_.window)) return;
    EmptyClipboard();
    // Counts the terminating null that the format requires: "a\nb" becomes four characters with
    // its added return, so five units or 10 bytes.
    const std::size_t bytes = (copied.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(memory), copied.c_str(), bytes);
        GlobalUnlock(memory);
        // On success the clipboard owns the memory, and it must not be freed here.
        if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
    }
    CloseClipboard();
}

// Called from inside handlers of the window and its button, so it destroys nothing itself.
void ModalBox::Close() { closed_ = true; }

}  // namespace tueftelmond
