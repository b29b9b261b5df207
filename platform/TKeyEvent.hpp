#pragma once

namespace tueftelmond {

// The keys the layer's rules act on; every other key is Other.
enum class TKey {
    Other,
    Tab,
    Enter,
    Escape,
    Space,
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    Home,
    End
};

struct TShiftState {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// A key pressed, as a backend hands it over from the window system. Shift+Tab is Tab with
// shift held; keypad Enter is Enter.
struct TKeyEvent {
    TKey key = TKey::Other;
    // A letter or digit key as its upper-case ASCII character, whatever Shift or Caps Lock
    // make of it; 0 for every other key.
    char letter = 0;
    TShiftState shift;
};

// What becomes of a key once the rules have seen it.
enum class TKeyOutcome {
    // The focused control handles it as it would anyway.
    ToControl,
    // The rules acted on it, or swallowed it; the control never sees it.
    Taken,
    // The focused edit field gets it as Left or as Right, with the same modifiers: a
    // one-line edit moves its caret with Up and Down as with Left and Right.
    ToControlAsLeft,
    ToControlAsRight,
};

}  // namespace tueftelmond
