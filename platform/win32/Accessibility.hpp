#pragma once

#include <windows.h>

#include <string>

namespace tueftelmond {

// What a screen reader is told of a control: Windows' own object for its window (place,
// state, value, focus, navigation), with the role and, where the window text is not it, the
// name set here. Wine's object knows the role of no class but the edit field, and Windows'
// knows none of the layer's own classes; every control says what it is.
enum class AccessibleRole : long {
    // MSAA has no role for it: told as the string "h1", as browsers tell a page's heading
    // and screen readers read it.
    Heading = -1,
    Alert = 8,  // the ROLE_SYSTEM_ constants of oleacc.h
    Client = 10,
    Dialog = 18,
    Grouping = 20,
    Graphic = 40,
    StaticText = 41,
    Text = 42,
    PushButton = 43,
};

void SetAccessibleRole(HWND window, AccessibleRole role);
void SetAccessibleName(HWND window, std::wstring name);
void SetAccessibleDescription(HWND window, std::wstring description);

// As a system message box opens: the sound of its kind and, for an error, the alert a
// screen reader reads the box's text on.
void AnnounceMessageBox(HWND box, bool error);

}  // namespace tueftelmond
