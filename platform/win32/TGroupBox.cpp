/*
 * Backs the group box with a child window that it paints itself. The constructor hooks the native
 * part's onMessage, so that WM_PAINT goes to PaintGroupBox and other messages pass on unanswered.
 * The painting reads the caption back from the window's text, so SetCaption stores it there before
 * it invalidates the window.
 */
#include "platform/TGroupBox.hpp"

#include "platform/win32/Dpi.hpp"
#include "platform/win32/TNative.hpp"
#include "platform/win32/Win32Text.hpp"
#include "platform/win32/WindowClass.hpp"

namespace tueftelmond {
namespace {

// An etched frame from the middle of the caption down, the caption on its top edge. Nothing
// marks the focus.
void PaintGroupBox(const TNative& native) {
    PAINTSTRUCT paint{};
    HDC context = BeginPaint(native.window, &paint);
    RECT area{};
    GetClientRect(native.window, &area);
    FillRect(context, &area, native.background.get());
    wchar_t caption[256] = {};
    const int length = GetWindowTextW(native.window, caption, 256);
    HGDIOBJ previous = SelectObject(context, native.font.get());
    SIZE text{};
    GetTextExtentPoint32W(context, caption, length, &text);
    RECT frame = area;
    // The frame's top line runs through the caption's middle: a text 16 pixels high puts it at y =
    // 8.
    frame.top = text.cy / 2;
    DrawEdge(context, &frame, EDGE_ETCHED, BF_RECT);
    const int dpi = DpiOf(native.window);
    const int inset = Scaled(8, dpi);
    // Wipes the line behind the caption with 2 pixels to spare on either side: at 96 dpi a text 50
    // wide clears x from 8 to 62 and is drawn from 10 to 60.
    RECT captionArea{inset, 0, inset + text.cx + Scaled(4, dpi), text.cy};
    FillRect(context, &captionArea, native.background.get());
    SetTextColor(context, ColorRefOf(native.textColor));
    SetBkMode(context, TRANSPARENT);
    TextOutW(context, inset + Scaled(2, dpi), 0, caption, length);
    SelectObject(context, previous);
    EndPaint(native.window, &paint);
}

}  // namespace

TGroupBox::TGroupBox(TControl& parent)
    : TControl(&parent,
               TNative::Child(parent, WindowClass::kGroupBox, WS_TABSTOP | WS_CLIPCHILDREN)) {
    TNative& native = Native();
    native.onMessage = [&native](UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_PAINT) return std::nullopt;
        PaintGroupBox(native);
        return 0;
    };
}

void TGroupBox::SetCaption(std::string_view caption) {
    caption_ = caption;
    SetWindowTextW(Native().window, Widen(caption).c_str());
    InvalidateRect(Native().window, nullptr, TRUE);
}

}  // namespace tueftelmond
