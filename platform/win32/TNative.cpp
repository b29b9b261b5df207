#include "platform/win32/TNative.hpp"

#include <map>

#include "platform/NativeControl.hpp"
#include "platform/ThemeColours.hpp"
#include "platform/win32/Accessibility.hpp"
#include "platform/win32/Dpi.hpp"
#include "platform/win32/KeyboardCues.hpp"
#include "platform/win32/Win32Text.hpp"
#include "platform/win32/WindowClass.hpp"

namespace tueftelmond {
namespace {

int SystemIndex(TSystemColor color) {
    return color == TSystemColor::BtnFace ? COLOR_BTNFACE : COLOR_WINDOWTEXT;
}

// The font of Windows' own message boxes, one for each density.
FontHandle MessageFont(int dpi) {
    static std::map<int, FontHandle> fonts;
    FontHandle& font = fonts[dpi];
    if (!font) {
        const NONCLIENTMETRICSW metrics = NonClientMetricsAtDpi(dpi);
        font = FontHandle(CreateFontIndirectW(&metrics.lfMessageFont), DeleteObject);
    }
    return font;
}

// Its height is the characters' height, not the cell's.
FontHandle FontOf(const TFont& font, int dpi) {
    const std::wstring face = Widen(font.name);
    HFONT handle = CreateFontW(-Scaled(font.height, dpi), 0, 0, 0,
                               font.style == TFontStyle::Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                               FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                               DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    return FontHandle(handle, DeleteObject);
}

HWND WindowOfPart(const NativeControl& parent) {
    return dynamic_cast<const TNative&>(parent).Window();
}

int ChildId(const NativeControl& parent, const wchar_t* windowClass) {
    TNative& topLevel = *NativeOf(GetAncestor(WindowOfPart(parent), GA_ROOT));
    if (topLevel.buttonIsOk && lstrcmpiW(windowClass, L"Button") == 0) return IDOK;
    return topLevel.nextControlId++;
}

AccessibleRole MsaaRoleOf(TAccessibleRole role) {
    // In the order of TAccessibleRole: MSAA tells labels and messages alike.
    constexpr AccessibleRole kRoles[] = {
        AccessibleRole::Client,  AccessibleRole::Dialog,     AccessibleRole::Alert,
        AccessibleRole::Heading, AccessibleRole::Grouping,   AccessibleRole::StaticText,
        AccessibleRole::Text,    AccessibleRole::PushButton, AccessibleRole::StaticText,
        AccessibleRole::Graphic,
    };
    return kRoles[static_cast<std::size_t>(role)];
}

}  // namespace

COLORREF ColorRefOf(TColor::Rgb rgb) { return RGB(rgb.red, rgb.green, rgb.blue); }

int Unscaled(int pixels, int dpi) { return (pixels * USER_DEFAULT_SCREEN_DPI + dpi - 1) / dpi; }

TNative::TNative(const wchar_t* windowClass, DWORD style, DWORD extendedStyle)
    : window_(WindowClass::Create(windowClass, style, extendedStyle, nullptr, this)) {
    dpi = DpiOf(window_);
}

TNative::TNative(const NativeControl& parent, const wchar_t* windowClass, DWORD style,
                 DWORD extendedStyle)
    : window_(WindowClass::Create(windowClass, WS_CHILD | WS_VISIBLE | style, extendedStyle,
                                  WindowOfPart(parent), this, ChildId(parent, windowClass))) {
    ApplyFont();
}

// The handlers go first: they may belong to the part, which is gone already.
TNative::~TNative() {
    onMessage = nullptr;
    onClick = nullptr;
    onChange = nullptr;
    onDpiChanged = nullptr;
    dialogKeys = nullptr;
    noteFocus = nullptr;
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
}

int TNative::Dpi() const { return DpiOf(window_); }

void TNative::SetName(std::string_view name) { name_ = name; }

void TNative::SetBounds(const TRect& bounds) {
    bounds_ = bounds;
    const int at = Dpi();
    MoveWindow(window_, Scaled(bounds.left, at), Scaled(bounds.top, at), Scaled(bounds.width, at),
               Scaled(bounds.height, at), IsWindowVisible(window_));
}

void TNative::SetFont(const TFont& font) {
    font96_ = font;
    ApplyFont();
}

// A window not shown yet is drawn whole when it is; drawing it now costs the start dearly.
void TNative::ApplyFont() {
    font_ = font96_ ? FontOf(*font96_, Dpi()) : MessageFont(Dpi());
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()),
                 IsWindowVisible(window_));
}

// The system's own brushes are shared and never deleted; so is the parent's.
void TNative::SetColours(TColor::Rgb text, std::optional<TColor::Rgb> background) {
    text_ = text;
    background_ =
        background ? BrushHandle(CreateSolidBrush(ColorRefOf(*background)), DeleteObject) : nullptr;
    InvalidateRect(window_, nullptr, TRUE);
}

std::wstring TNative::WindowText() const {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window_)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window_, text.data(), static_cast<int>(text.size()))));
    return text;
}

COLORREF TNative::TextColour() const {
    return text_ ? ColorRefOf(*text_) : GetSysColor(COLOR_WINDOWTEXT);
}

HBRUSH TNative::Background() const {
    if (background_) return background_.get();
    const TNative* parent = NativeOf(GetAncestor(window_, GA_PARENT));
    return parent != nullptr && parent != this ? parent->Background()
                                               : GetSysColorBrush(COLOR_BTNFACE);
}

void TNative::PaintWith(const Drawing& draw) const {
    PAINTSTRUCT paint{};
    HDC context = BeginPaint(window_, &paint);
    RECT area{};
    GetClientRect(window_, &area);
    FillRect(context, &area, Background());
    HGDIOBJ previous = SelectObject(context, font_.get());
    SetTextColor(context, TextColour());
    SetBkMode(context, TRANSPARENT);
    draw(context, area);
    SelectObject(context, previous);
    EndPaint(window_, &paint);
}

void TNative::DrawnBy(Drawing draw) {
    onMessage = [this, draw = std::move(draw)](UINT message, WPARAM wParam,
                                               LPARAM) -> std::optional<LRESULT> {
        if (message == WM_PAINT) {
            PaintWith(draw);
            return 0;
        }
        RedrawFocusFrame(window_, message, wParam);
        return std::nullopt;
    };
}

// Windows names a field by the static text right before it among its siblings, and screen
// readers walk them in that order.
void TNative::SetLabelled(const NativeControl& labelled) {
    SetWindowPos(WindowOfPart(labelled), window_, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TNative::SetAccessible(TAccessibleRole role, std::string_view name,
                            std::string_view description) {
    SetAccessibleRole(window_, MsaaRoleOf(role));
    SetAccessibleName(window_, Widen(name));
    if (!description.empty()) SetAccessibleDescription(window_, Widen(description));
}

// The layer measures a long message's words many times over; a memory context of its own
// spares a window's context each time.
int TNative::TextWidth(std::string_view text) const {
    if (text.empty()) return 0;
    static HDC const context = CreateCompatibleDC(nullptr);
    const std::wstring wide = Widen(text);
    SelectObject(context, font_.get());
    SIZE size{};
    GetTextExtentPoint32W(context, wide.c_str(), static_cast<int>(wide.size()), &size);
    return Unscaled(size.cx, Dpi());
}

void TNative::FollowDpi() {
    ApplyFont();
    if (bounds_) SetBounds(*bounds_);
    if (onDpiChanged) onDpiChanged();
}

TNative& TNativeOf(const TControl& control) {
    return dynamic_cast<TNative&>(tueftelmond::NativeOf(control));
}

// Every child inside one of the layer's own windows is one the layer made; any other window's
// GWLP_USERDATA is not ours to read.
TNative* NativeOf(HWND window) {
    if (!WindowClass::IsOwnClass(window) &&
        !WindowClass::IsOwnClass(GetAncestor(window, GA_PARENT)))
        return nullptr;
    return reinterpret_cast<TNative*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

HWND WindowOf(const TControl& control) { return TNativeOf(control).Window(); }

TColor::Rgb SystemRgb(TSystemColor color) {
    const COLORREF system = GetSysColor(SystemIndex(color));
    return {GetRValue(system), GetGValue(system), GetBValue(system)};
}

IconHandle IconOf(HINSTANCE module, const wchar_t* resource, int width, int height) {
    return IconHandle(
        static_cast<HICON>(LoadImageW(module, resource, IMAGE_ICON, width, height, 0)));
}

}  // namespace tueftelmond
