/*
 * Decides when focus frames and accelerator underlines are shown. NoteInput watches the input
 * messages, remembers in one flag for the whole program whether the last was a key or a click, and
 * uncovers cues; InitializeKeyboardCues reads that flag to set a window's starting state. The
 * state itself is kept by Windows as "hide" bits, so clearing a bit shows the cue.
 */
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
    // Sent to the top-level window, whose default handling passes the change on to the child
    // windows.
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
            // A click only affects windows opened later; cues already visible stay.
            lastInputFromKeyboard = false;
            break;
        default:
            break;
    }
}

// Told to the window and all its controls only when it changes anything: each control of its
// own draws itself again.
void InitializeKeyboardCues(HWND topLevel) {
    constexpr WORD kCues = UISF_HIDEFOCUS | UISF_HIDEACCEL;
    BOOL alwaysShown = FALSE;
    SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &alwaysShown, 0);
    const bool show = alwaysShown || lastInputFromKeyboard;
    const auto hidden = static_cast<WORD>(SendMessageW(topLevel, WM_QUERYUISTATE, 0, 0) & kCues);
    // Compares both bits at once. If just one of them is set, neither case matches and the message
    // is sent.
    if (hidden == (show ? 0 : kCues)) return;
    SendMessageW(topLevel, WM_CHANGEUISTATE, MAKEWPARAM(show ? UIS_CLEAR : UIS_SET, kCues), 0);
}

bool ShowsFocus(HWND control) {
    return GetFocus() == control &&
           (SendMessageW(control, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) == 0;
}

void RedrawFocusFrame(HWND control, UINT message, WPARAM wParam) {
    // A change of the cue state matters only to the control that has the focus, since no other
    // draws a frame.
    const bool changes = message == WM_SETFOCUS || message == WM_KILLFOCUS ||
                         (message == WM_UPDATEUISTATE && (HIWORD(wParam) & UISF_HIDEFOCUS) != 0 &&
                          GetFocus() == control);
    if (changes && IsWindowVisible(control)) InvalidateRect(control, nullptr, TRUE);
}

}  // namespace tueftelmond
