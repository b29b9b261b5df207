#pragma once

#include <windows.h>

namespace tueftelmond {

struct TNative;

// Creates the layer's windows. Its own classes (the form, the group box, the panel, the
// message box and its text) share one window procedure, which finds the window's TNative in
// GWLP_USERDATA from WM_NCCREATE on, runs the native's handler, answers for the standard
// controls inside the window (presses, colours, background) and catches whatever escapes.
class WindowClass {
public:
    static constexpr const wchar_t* kForm = L"TForm";
    static constexpr const wchar_t* kGroupBox = L"TGroupBox";
    static constexpr const wchar_t* kPanel = L"TPanel";
    static constexpr const wchar_t* kMessageForm = L"TMessageForm";
    static constexpr const wchar_t* kMessageView = L"TMessageView";

    static HWND Create(const wchar_t* windowClass, DWORD style, DWORD extendedStyle, HWND parent,
                       TNative* native);

private:
    static void RegisterOnce();
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT Handle(TNative& native, UINT message, WPARAM wParam, LPARAM lParam);
};

}  // namespace tueftelmond
