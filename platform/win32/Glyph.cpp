#include "platform/win32/Glyph.hpp"

#include <array>

#include "platform/ThemeColours.hpp"
#include "platform/win32/TNative.hpp"

namespace tueftelmond {
namespace {

// The design on an 18 by 18 grid, scaled to the icon's size.
void DrawCheckMark(HDC context, int size, COLORREF color) {
    HPEN pen = CreatePen(PS_SOLID, size / 6 + 1, color);
    HGDIOBJ previous = SelectObject(context, pen);
    const auto at = [size](int gridPoint) { return MulDiv(gridPoint, size, 18); };
    const std::array<POINT, 3> stroke = {POINT{at(3), at(9)}, POINT{at(7), at(14)},
                                         POINT{at(15), at(4)}};
    Polyline(context, stroke.data(), static_cast<int>(stroke.size()));
    SelectObject(context, previous);
    DeleteObject(pen);
}

void DrawQuestionMark(HDC context, int size, COLORREF color) {
    HFONT font = CreateFontW(-size, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                             DEFAULT_PITCH, L"Arial");
    HGDIOBJ previous = SelectObject(context, font);
    SetTextColor(context, color);
    SetBkMode(context, TRANSPARENT);
    RECT area{0, 0, size, size};
    DrawTextW(context, L"?", 1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(context, previous);
    DeleteObject(font);
}

void Draw(TBitBtnKind kind, HDC context, int size, COLORREF color) {
    if (kind == TBitBtnKind::bkOK) DrawCheckMark(context, size, color);
    if (kind == TBitBtnKind::bkHelp) DrawQuestionMark(context, size, color);
}

}  // namespace

// The colour image holds the design on black; the mask is white where the button shows
// through and black under the design, as CreateIconIndirect expects.
HICON CreateGlyph(TBitBtnKind kind, int size) {
    if (kind == TBitBtnKind::bkCustom) return nullptr;
    HDC screen = GetDC(nullptr);
    HDC context = CreateCompatibleDC(screen);
    HBITMAP image = CreateCompatibleBitmap(screen, size, size);
    HBITMAP mask = CreateBitmap(size, size, 1, 1, nullptr);
    const RECT area{0, 0, size, size};

    HGDIOBJ previous = SelectObject(context, image);
    FillRect(context, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    Draw(kind, context, size, ColorRefOf(GlyphColourOn(kind, SystemRgb(TSystemColor::BtnFace))));
    SelectObject(context, mask);
    FillRect(context, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    Draw(kind, context, size, RGB(0, 0, 0));
    SelectObject(context, previous);

    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmColor = image;
    info.hbmMask = mask;
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(image);
    DeleteObject(mask);
    DeleteDC(context);
    ReleaseDC(nullptr, screen);
    return icon;
}

}  // namespace tueftelmond
