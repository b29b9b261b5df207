#pragma once

#include <windows.h>

namespace tueftelmond {

class TNative;

// Creates the layer's windows and finds their TNative again. Its own classes (the form, the
// group box, the panel, the message box and its text) share one window procedure, which runs
// the native's handler, answers for the standard controls inside the window (presses,
// colours, background) and catches whatever escapes. Every window keeps its TNative in
// GWLP_USERDATA; a child window gets its control ID through hMenu. A window that cannot be
// made ends the program with Windows' reason.
class WindowClass {
public:
    static constexpr const wchar_t* kForm = L"TForm";
    static constexpr const wchar_t* kGroupBox = L"TGroupBox";
    static constexpr const wchar_t* kPanel = L"TPanel";
    static constexpr const wchar_t* kMessageForm = L"TMessageForm";
    static constexpr const wchar_t* kMessageView = L"TMessageView";

    static HWND Create(const wchar_t* windowClass, DWORD style, DWORD extendedStyle, HWND parent,
                       TNative* native, int controlId = 0);
    // Whether the window is of one of the layer's own classes.
    static bool IsOwnClass(HWND window);

private:
    static void RegisterOnce();
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT Handle(HWND window, TNative& native, UINT message, WPARAM wParam, LPARAM lParam);
};

}  // namespace tueftelmond
