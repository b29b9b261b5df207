#include "platform/win32/KeyboardCues.hpp"

namespace tueftelmond {
namespace {

bool lastInputFromKeyboard = false;

bool MovesFocus(WPARAM key) {
    switch (key) {
        case VK_TAB:
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
            return true;
        default:
            return false;
    }
}

void Clear(HWND window, WORD cues) {
    SendMessageW(GetAncestor(window, GA_ROOT), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, cues), 0);
}

}  // namespace

void NoteInput(const MSG& message) {
    switch (message.message) {
        case WM_KEYDOWN:
            lastInputFromKeyboard = true;
            if (MovesFocus(message.wParam)) Clear(message.hwnd, UISF_HIDEFOCUS);
            break;
        case WM_SYSKEYDOWN:
            lastInputFromKeyboard = true;
            Clear(message.hwnd,
                  message.wParam == VK_MENU ? UISF_HIDEACCEL : UISF_HIDEACCEL | UISF_HIDEFOCUS);
            break;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
            lastInputFromKeyboard = false;
            break;
        default:
            break;
    }
}

void InitializeKeyboardCues(HWND topLevel) {
    BOOL alwaysShown = FALSE;
    SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &alwaysShown, 0);
    const WORD action = alwaysShown || lastInputFromKeyboard ? UIS_CLEAR : UIS_SET;
    SendMessageW(topLevel, WM_CHANGEUISTATE, MAKEWPARAM(action, UISF_HIDEFOCUS | UISF_HIDEACCEL),
                 0);
}

bool ShowsFocus(HWND control) {
    return GetFocus() == control &&
           (SendMessageW(control, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) == 0;
}

bool ChangesFocusFrame(UINT message) {
    return message == WM_SETFOCUS || message == WM_KILLFOCUS || message == WM_UPDATEUISTATE;
}

}  // namespace tueftelmond
