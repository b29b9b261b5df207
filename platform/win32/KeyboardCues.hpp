#pragma once

#include <windows.h>

namespace tueftelmond {

// Keyboard cues as Windows dialogs have them: a window opened after a mouse click shows
// neither focus frames nor accelerator underlines, one opened from the keyboard (or with the
// cues always on in the system's settings) shows both; the first key that moves the focus
// shows the focus frames, Alt the underlines.
void NoteInput(const MSG& message);
void InitializeKeyboardCues(HWND topLevel);
// Whether a control draws its focus frame now.
bool ShowsFocus(HWND control);
// Draws a control that draws its own focus frame again when the message changes the frame.
void RedrawFocusFrame(HWND control, UINT message, WPARAM wParam);

}  // namespace tueftelmond
