#include "platform/win32/TNative.hpp"

#include "platform/ThemeColours.hpp"
#include "platform/win32/Dpi.hpp"
#include "platform/win32/Win32Text.hpp"
#include "platform/win32/WindowClass.hpp"

namespace tueftelmond {
namespace {

int SystemIndex(TSystemColor color) {
    return color == TSystemColor::BtnFace ? COLOR_BTNFACE : COLOR_WINDOWTEXT;
}

}  // namespace

COLORREF ColorRefOf(TColor::Rgb rgb) { return RGB(rgb.red, rgb.green, rgb.blue); }

std::unique_ptr<TNative> TNative::Child(const TControl& parent, const wchar_t* windowClass,
                                        DWORD style, DWORD extendedStyle) {
    auto native = std::make_unique<TNative>();
    const TNative& parentNative = NativeOf(parent);
    native->font = parentNative.font;
    native->textColor = parentNative.textColor;
    native->background = parentNative.background;
    TNative& topLevel = *NativeOf(GetAncestor(parentNative.window, GA_ROOT));
    native->window =
        WindowClass::Create(windowClass, WS_CHILD | WS_VISIBLE | style, extendedStyle,
                            parentNative.window, native.get(), topLevel.nextControlId++);
    if (native->font)
        SendMessageW(native->window, WM_SETFONT, reinterpret_cast<WPARAM>(native->font.get()),
                     FALSE);
    return native;
}

// Every child inside one of the layer's own windows is one the layer made; any other window's
// GWLP_USERDATA is not ours to read.
TNative* NativeOf(HWND window) {
    if (!WindowClass::IsOwnClass(window) &&
        !WindowClass::IsOwnClass(GetAncestor(window, GA_PARENT)))
        return nullptr;
    return reinterpret_cast<TNative*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

HWND WindowOf(const TControl& control) { return NativeOf(control).window; }

TColor::Rgb SystemRgb(TSystemColor color) {
    const COLORREF system = GetSysColor(SystemIndex(color));
    return {GetRValue(system), GetGValue(system), GetBValue(system)};
}

COLORREF ColorRefOf(TColor color) {
    if (color.IsSystem()) return GetSysColor(SystemIndex(color.SystemColor()));
    return ColorRefOf(TextColourOn(color.FixedRgb(), SystemRgb(TSystemColor::BtnFace)));
}

BrushHandle BrushOf(TColor color) {
    // The system's own brushes are shared and never deleted.
    if (color.IsSystem())
        return BrushHandle(GetSysColorBrush(SystemIndex(color.SystemColor())), [](HBRUSH) {});
    return BrushHandle(CreateSolidBrush(ColorRefOf(color.FixedRgb())), DeleteObject);
}

FontHandle FontOf(const TFont& font, int dpi) {
    const std::wstring face = Widen(font.name);
    HFONT handle = CreateFontW(-Scaled(font.height, dpi), 0, 0, 0,
                               font.style == TFontStyle::Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                               FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                               DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    return FontHandle(handle, DeleteObject);
}

IconHandle IconOf(HINSTANCE module, const wchar_t* resource, int width, int height) {
    return IconHandle(
        static_cast<HICON>(LoadImageW(module, resource, IMAGE_ICON, width, height, 0)));
}

}  // namespace tueftelmond
