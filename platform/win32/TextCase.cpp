/*
 * Lowers text by way of a wide copy, which CharLowerBuffW changes in place without altering its
 * length.
 */
#include "platform/TextCase.hpp"

#include <windows.h>

#include "platform/win32/Win32Text.hpp"

namespace tueftelmond {

std::string LowerCase(std::string_view text) {
    std::wstring wide = Widen(text);
    if (wide.empty()) return {};
    CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return Narrow(wide);
}

}  // namespace tueftelmond
