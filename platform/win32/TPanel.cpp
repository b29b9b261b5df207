/*
 * Backs the panel with a child window painted on WM_PAINT: background, raised edge, then the
 * centred caption. The setters only change the window's text or the brush in the native part and
 * invalidate; PaintPanel picks both up at the next paint.
 */
#include "platform/TPanel.hpp"

#include "platform/win32/TNative.hpp"
#include "platform/win32/Win32Text.hpp"
#include "platform/win32/WindowClass.hpp"

namespace tueftelmond {
namespace {

void PaintPanel(const TNative& native) {
    PAINTSTRUCT paint{};
    HDC context = BeginPaint(native.window, &paint);
    RECT area{};
    GetClientRect(native.window, &area);
    FillRect(context, &area, native.background.get());
    DrawEdge(context, &area, BDR_RAISEDINNER, BF_RECT);
    wchar_t caption[256] = {};
    GetWindowTextW(native.window, caption, 256);
    HGDIOBJ previous = SelectObject(context, native.font.get());
    SetTextColor(context, ColorRefOf(native.textColor));
    SetBkMode(context, TRANSPARENT);
    // DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand in the
    // caption from becoming an underline. The -1 relies on the buffer's terminating zero, so at
    // most 255 characters are drawn.
    DrawTextW(context, caption, -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(context, previous);
    EndPaint(native.window, &paint);
}

}  // namespace

TPanel::TPanel(TControl& parent)
    : TControl(&parent, TNative::Child(parent, WindowClass::kPanel, 0)) {
    TNative& native = Native();
    native.onMessage = [&native](UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_PAINT) return std::nullopt;
        PaintPanel(native);
        return 0;
    };
}

void TPanel::SetCaption(std::string_view caption) {
    caption_ = caption;
    SetWindowTextW(Native().window, Widen(caption).c_str());
    InvalidateRect(Native().window, nullptr, TRUE);
}

void TPanel::SetColor(TColor color) {
    Native().background = BrushOf(color);
    InvalidateRect(Native().window, nullptr, TRUE);
}

}  // namespace tueftelmond
