#pragma once

#include <windows.h>

#include <string>

// A control's component name as the program's forms tell it by its control ID, one UTF-16
// unit per message, 0 past the end (platform/win32/TForm.cpp); "-" for a window without one.
inline std::wstring NameOf(HWND window) {
    static const UINT nameMessage = RegisterWindowMessageW(L"Tueftelmond.ControlName");
    const HWND form = GetAncestor(window, GA_ROOT);
    const auto id = static_cast<WPARAM>(GetDlgCtrlID(window));
    std::wstring name;
    for (LPARAM at = 0; form != window && id != 0 && at < 256; ++at) {
        DWORD_PTR unit = 0;
        if (SendMessageTimeoutW(form, nameMessage, id, at, SMTO_NORMAL, 10000, &unit) == 0 ||
            unit == 0)
            break;
        name += static_cast<wchar_t>(unit);
    }
    return name.empty() ? L"-" : name;
}

inline std::wstring ClassOf(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}
