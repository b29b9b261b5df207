#include "platform/win32/TNative.hpp"

#include <unordered_map>

#include "platform/win32/Dpi.hpp"
#include "platform/win32/Win32Text.hpp"
#include "platform/win32/WindowClass.hpp"

namespace tueftelmond {
namespace {

// Looked up for nearly every message; a window property would be a round trip to the server
// under Wine each time.
std::unordered_map<HWND, TNative*>& Natives() {
    static std::unordered_map<HWND, TNative*> natives;
    return natives;
}

}  // namespace

TNative::~TNative() {
    if (window != nullptr && NativeOf(window) == this) DetachNative(window);
    if (nameAtom != 0) GlobalDeleteAtom(nameAtom);
    if (glyph != nullptr) DestroyIcon(glyph);
}

std::unique_ptr<TNative> TNative::Child(const TControl& parent, const wchar_t* windowClass,
                                        DWORD style, DWORD extendedStyle) {
    auto native = std::make_unique<TNative>();
    const TNative& parentNative = *NativeOf(parent);
    native->font = parentNative.font;
    native->textColor = parentNative.textColor;
    native->background = parentNative.background;
    native->window = WindowClass::Create(windowClass, WS_CHILD | WS_VISIBLE | style, extendedStyle,
                                         parentNative.window, native.get());
    if (native->font)
        SendMessageW(native->window, WM_SETFONT, reinterpret_cast<WPARAM>(native->font.get()),
                     FALSE);
    return native;
}

void AttachNative(HWND window, TNative* native) { Natives()[window] = native; }

void DetachNative(HWND window) { Natives().erase(window); }

TNative* NativeOf(HWND window) {
    const auto found = Natives().find(window);
    return found != Natives().end() ? found->second : nullptr;
}

TNative* NativeOf(const TControl& control) { return NativeOf(WindowOf(control)); }

HWND WindowOf(const TControl& control) { return static_cast<HWND>(control.Handle()); }

COLORREF ColorRefOf(TColor color) {
    if (color.IsSystem()) {
        return GetSysColor(color.SystemColor() == TSystemColor::BtnFace ? COLOR_BTNFACE
                                                                        : COLOR_WINDOWTEXT);
    }
    const TColor::Rgb rgb = color.FixedRgb();
    return RGB(rgb.red, rgb.green, rgb.blue);
}

BrushHandle BrushOf(TColor color) {
    if (color.IsSystem()) {
        // The system's own brushes are shared and never deleted.
        const int index =
            color.SystemColor() == TSystemColor::BtnFace ? COLOR_BTNFACE : COLOR_WINDOWTEXT;
        return BrushHandle(GetSysColorBrush(index), [](HBRUSH) {});
    }
    return BrushHandle(CreateSolidBrush(ColorRefOf(color)), DeleteObject);
}

FontHandle FontOf(const TFont& font, int dpi) {
    const std::wstring face = Widen(font.name);
    HFONT handle = CreateFontW(-Scaled(font.height, dpi), 0, 0, 0,
                               font.style == TFontStyle::Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                               FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                               DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    return FontHandle(handle, DeleteObject);
}

}  // namespace tueftelmond
