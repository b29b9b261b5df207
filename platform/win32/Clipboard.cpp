/*
 * Puts text on the Windows clipboard as UTF-16, leaving the clipboard as it was if it cannot be
 * opened.
 */
#include <windows.h>

#include <cstring>

#include "platform/NativeFactory.hpp"
#include "platform/win32/Win32Text.hpp"

namespace tueftelmond {

// Line breaks as Windows programs paste them.
void CopyToClipboard(std::string_view text) {
    std::wstring copied;
    for (const wchar_t c : Widen(text)) {
        if (c == L'\n') copied += L'\r';
        copied += c;
    }
    if (!OpenClipboard(GetActiveWindow())) return;
    EmptyClipboard();
    // Counts the terminating null: "a\n" becomes three characters, so four are copied.
    const std::size_t bytes = (copied.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(memory), copied.c_str(), bytes);
        GlobalUnlock(memory);
        // Once accepted, the memory belongs to the system.
        if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
    }
    CloseClipboard();
}

}  // namespace tueftelmond
