/*
 * Gives controls their tooltips through one tooltip window per top-level window, found again by a
 * window property. ShowToolTip is the way in: ToolTipOf finds or makes that window, and ToolFor
 * describes the control as its tool.
 */
#include "platform/win32/ToolTip.hpp"

// windows.h first: the other Windows headers build on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

namespace tueftelmond {
namespace {

constexpr wchar_t kToolTipProperty[] = L"TueftelmondToolTip";

// Owned by the top-level window, so it goes with it.
HWND ToolTipOf(HWND control) {
    HWND topLevel = GetAncestor(control, GA_ROOT);
    if (auto* tip = static_cast<HWND>(GetPropW(topLevel, kToolTipProperty))) return tip;
    HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                               WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, topLevel, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    SetPropW(topLevel, kToolTipProperty, tip);
    return tip;
}

TTTOOLINFOW ToolFor(HWND control, const std::wstring& text) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // The ID is the control's own window handle, and the tooltip subclasses that window to see the
    // mouse itself, so no messages need relaying.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(control);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = const_cast<wchar_t*>(text.c_str());
    return tool;
}

}  // namespace

void ShowToolTip(HWND control, const std::wstring& text) {
    const bool hasTip = GetPropW(GetAncestor(control, GA_ROOT), kToolTipProperty) != nullptr;
    // Taking away a tip must not create the tooltip window just to find nothing in it.
    if (text.empty() && !hasTip) return;
    HWND tip = ToolTipOf(control);
    TTTOOLINFOW tool = ToolFor(control, text);
    // Removing first keeps one tool per control when its text changes; the parent and the
    // control's handle identify it.
    SendMessageW(tip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    if (!text.empty()) SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace tueftelmond
