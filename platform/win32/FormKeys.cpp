/*
 * Translates Windows key-down messages into TKeyEvent and carries out what the window's events
 * decide about them. The translation is a table for the named keys and a range check for letters
 * and digits, so a key can come out as TKey::Other and still carry a letter.
 */
#include "platform/win32/FormKeys.hpp"

namespace tueftelmond {
namespace {

bool Held(int key) { return GetKeyState(key) < 0; }

struct KeyOfVirtualKey {
    WPARAM virtualKey;
    TKey key;
};

constexpr KeyOfVirtualKey kKeys[] = {
    {VK_TAB, TKey::Tab},     {VK_RETURN, TKey::Enter}, {VK_ESCAPE, TKey::Escape},
    {VK_SPACE, TKey::Space}, {VK_PRIOR, TKey::PageUp}, {VK_NEXT, TKey::PageDown},
    {VK_HOME, TKey::Home},   {VK_END, TKey::End},      {VK_LEFT, TKey::Left},
    {VK_RIGHT, TKey::Right}, {VK_UP, TKey::Up},        {VK_DOWN, TKey::Down},
};

TKey KeyOf(WPARAM virtualKey) {
    for (const KeyOfVirtualKey& known : kKeys) {
        if (known.virtualKey == virtualKey) return known.key;
    }
    // Letters, digits and keys missing from the table all end here.
    return TKey::Other;
}

// Windows' virtual-key codes of the letter and digit keys are their upper-case characters.
char LetterOf(WPARAM virtualKey) {
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return static_cast<char>(virtualKey);
    if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9)
        return static_cast<char>('0' + (virtualKey - VK_NUMPAD0));
    // Zero means the key has no letter or digit.
    return 0;
}

// The focused edit field's own handling of an arrow key, with the modifiers still held.
void SendArrow(HWND field, WORD virtualKey) {
    const UINT scanCode = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
    constexpr LPARAM kExtendedKey = 1 << 24;
    // Builds the lParam a real key press would have: repeat count 1 in the low word, the scan code
    // from bit 16, and the extended-key bit that sets the arrow keys apart from the numeric pad.
    // For Left, with scan code 0x4B, that is 0x014B0001. SendMessageW goes straight to the field's
    // window procedure, so the replacement does not pass through the message loop and is not
    // translated a second time.
    SendMessageW(field, WM_KEYDOWN, virtualKey,
                 1 | static_cast<LPARAM>(scanCode) << 16 | kExtendedKey);
}

}  // namespace

std::optional<TKeyEvent> KeyEventOf(const MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return std::nullopt;
    return TKeyEvent{KeyOf(message.wParam),
                     LetterOf(message.wParam),
                     {Held(VK_SHIFT), Held(VK_CONTROL), Held(VK_MENU)}};
}

bool HandleWindowKey(NativeWindowEvents& events, const MSG& message) {
    const std::optional<TKeyEvent> key = KeyEventOf(message);
    if (!key) return false;
    switch (events.KeyDown(*key)) {
        case TKeyOutcome::ToControl:
            return false;
        case TKeyOutcome::Taken:
            return true;
        case TKeyOutcome::ToControlAsLeft:
            // The field gets the replacement here, so the original key must count as dealt with;
            // otherwise the caret would react to both.
            SendArrow(message.hwnd, VK_LEFT);
            return true;
        case TKeyOutcome::ToControlAsRight:
            SendArrow(message.hwnd, VK_RIGHT);
            return true;
    }
    return false;
}

}  // namespace tueftelmond
