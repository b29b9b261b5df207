#pragma once

#include <windows.h>

#include <string>

namespace tueftelmond {

// The tooltip a control shows when the pointer rests on it: a tool of the standard tooltip
// control of its top-level window, which is made when the first tool needs it. An empty text
// takes the tool away.
void ShowToolTip(HWND control, const std::wstring& text);

}  // namespace tueftelmond
