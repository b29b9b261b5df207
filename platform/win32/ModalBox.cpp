#include "platform/win32/ModalBox.hpp"

#include <commctrl.h>

#include <algorithm>
#include <cstring>

#include "platform/win32/Accessibility.hpp"
#include "platform/win32/Dpi.hpp"
#include "platform/win32/KeyboardCues.hpp"
#include "platform/win32/MessageLoop.hpp"
#include "platform/win32/Win32Text.hpp"
#include "platform/win32/WindowClass.hpp"

namespace tueftelmond {
namespace {

constexpr DWORD kBoxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kBoxExtendedStyle = WS_EX_DLGMODALFRAME;

FontHandle MessageFont(int dpi) {
    const NONCLIENTMETRICSW metrics = NonClientMetricsAtDpi(dpi);
    return FontHandle(CreateFontIndirectW(&metrics.lfMessageFont), DeleteObject);
}

RECT WorkAreaNear(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

SIZE FrameFor(int clientWidth, int clientHeight, int dpi) {
    const RECT frame =
        FrameAtDpi(RECT{0, 0, clientWidth, clientHeight}, kBoxStyle, kBoxExtendedStyle, dpi);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

int WidestLine(const std::wstring& text, HFONT font) {
    HDC context = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(context, font);
    int widest = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos) end = text.size();
        // Past a few thousand characters a line is wider than any screen.
        const auto length = static_cast<int>(std::min<std::size_t>(end - start, 4096));
        SIZE line{};
        GetTextExtentPoint32W(context, text.data() + start, length, &line);
        widest = std::max(widest, static_cast<int>(line.cx));
        start = end + 1;
    }
    SelectObject(context, previous);
    ReleaseDC(nullptr, context);
    return widest;
}

void Place(HWND window, int left, int top, int width, int height) {
    SetWindowPos(window, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

ModalBox::ModalBox(TNative& native, TMsgDlgType type, const std::string& caption,
                   const std::string& message)
    : native_(native),
      type_(type),
      message_(Widen(message)),
      owner_(GetActiveWindow()),
      ownerFocus_(GetFocus()),
      dpi_(DpiOf(owner_)),
      font_(MessageFont(dpi_)) {
    native_.background = BrushOf(clBtnFace);
    WindowClass::Create(WindowClass::kMessageForm, kBoxStyle, kBoxExtendedStyle, owner_, &native_);
    native_.dpi = dpi_;
    SetWindowTextW(native_.window, Widen(caption).c_str());
    native_.onMessage = [this](UINT windowMessage, WPARAM wParam, LPARAM lParam) {
        return HandleMessage(windowMessage, wParam, lParam);
    };
    native_.dialogKeys = [this](const MSG& queued) { return HandleKey(queued); };
    CreateControls(type);
    Layout();
}

ModalBox::~ModalBox() {
    if (owner_ != nullptr) EnableWindow(owner_, TRUE);
    if (IsWindow(native_.window)) DestroyWindow(native_.window);
    native_.window = nullptr;
    native_.onMessage = nullptr;
    native_.dialogKeys = nullptr;
}

void ModalBox::CreateControls(TMsgDlgType type) {
    WindowClass::Create(L"Static", WS_CHILD | WS_VISIBLE | SS_ICON, 0, native_.window, &icon_);
    const int iconSize = Scaled(32, dpi_);
    const WORD systemIcon = type == TMsgDlgType::mtError ? OIC_HAND : OIC_NOTE;
    auto* icon = static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(systemIcon), IMAGE_ICON,
                                               iconSize, iconSize, LR_SHARED));
    SendMessageW(icon_.window, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    SetAccessibleRole(icon_.window, AccessibleRole::Graphic);

    WindowClass::Create(L"Button", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0,
                        native_.window, &ok_);
    SetWindowTextW(ok_.window, L"OK");
    SendMessageW(ok_.window, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    ok_.onClick = [this] { Close(); };
    SetAccessibleRole(ok_.window, AccessibleRole::PushButton);
}

// Wide enough for the longest line up to half the screen's width, tall enough for all lines
// up to the screen's height; beyond that the text scrolls.
void ModalBox::Layout() {
    const int margin = Scaled(11, dpi_);
    const int iconSize = Scaled(32, dpi_);
    const int buttonWidth = Scaled(75, dpi_);
    const int buttonHeight = Scaled(23, dpi_);
    const RECT work = WorkAreaNear(owner_);
    const int workWidth = work.right - work.left;
    const int workHeight = work.bottom - work.top;

    text_ = std::make_unique<MessageView>(native_.window, message_, font_.get());
    const int textWidth = std::clamp(WidestLine(message_, font_.get()) + Scaled(2, dpi_),
                                     Scaled(100, dpi_), workWidth / 2);
    const int chrome = FrameFor(0, 0, dpi_).cy + 3 * margin + buttonHeight;
    const int textHeight = std::min(text_->Wrap(textWidth), workHeight - chrome);

    const int bodyHeight = std::max(iconSize, textHeight);
    const int clientWidth = std::max(3 * margin + iconSize + textWidth, 2 * margin + buttonWidth);
    const int clientHeight = 3 * margin + bodyHeight + buttonHeight;
    Place(icon_.window, margin, margin, iconSize, iconSize);
    text_->Place(2 * margin + iconSize, margin, textWidth, textHeight);
    Place(ok_.window, (clientWidth - buttonWidth) / 2, 2 * margin + bodyHeight, buttonWidth,
          buttonHeight);

    const SIZE frame = FrameFor(clientWidth, clientHeight, dpi_);
    const LONG left = work.left + std::max(0L, (workWidth - frame.cx) / 2);
    const LONG top = work.top + std::max(0L, (workHeight - frame.cy) / 2);
    Place(native_.window, left, top, frame.cx, frame.cy);
}

void ModalBox::Run() {
    if (owner_ != nullptr) EnableWindow(owner_, FALSE);
    InitializeKeyboardCues(native_.window);
    ShowWindow(native_.window, SW_SHOW);
    SetForegroundWindow(native_.window);
    SetFocus(ok_.window);
    AnnounceMessageBox(native_.window, type_ == TMsgDlgType::mtError);
    RunMessageLoop([this] { return closed_; });
    if (owner_ != nullptr) {
        EnableWindow(owner_, TRUE);
        SetForegroundWindow(owner_);
        SetActiveWindow(owner_);
    }
    DestroyWindow(native_.window);
    if (IsWindow(ownerFocus_)) SetFocus(ownerFocus_);
}

bool ModalBox::HandleKey(const MSG& message) {
    if (message.message != WM_KEYDOWN) return false;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    switch (message.wParam) {
        case VK_RETURN:
        case VK_ESCAPE:
            Close();
            return true;
        case VK_TAB:
            SetFocus(GetFocus() == ok_.window ? text_->Window() : ok_.window);
            return true;
        case 'C':
            if (!control) return false;
            CopyMessage();
            return true;
        default:
            // The box's only text scrolls by the keys wherever its focus is.
            return text_->HandleKey(message.wParam);
    }
}

std::optional<LRESULT> ModalBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_MOUSEWHEEL:
            return SendMessageW(text_->Window(), WM_MOUSEWHEEL, wParam, lParam);
        case WM_CLOSE:
            Close();
            return 0;
        case WM_ACTIVATE:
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
    for (const wchar_t c : message_) {
        if (c == L'\n') copied += L'\r';
        copied += c;
    }
    if (!OpenClipboard(native_.window)) return;
    EmptyClipboard();
    const std::size_t bytes = (copied.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(memory), copied.c_str(), bytes);
        GlobalUnlock(memory);
        if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
    }
    CloseClipboard();
}

void ModalBox::Close() { closed_ = true; }

}  // namespace tueftelmond
