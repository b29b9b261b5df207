/*
 * Converts between UTF-8 and UTF-16 by calling the Windows conversion twice, first without a
 * buffer to learn the size, then to fill a string of just that size.
 */
#include "platform/win32/Win32Text.hpp"

#include <windows.h>

namespace tueftelmond {

std::wstring Widen(std::string_view text) {
    // Windows treats a length of zero as an error, so an empty text is answered here.
    if (text.empty()) return {};
    const auto length = static_cast<int>(text.size());
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    std::wstring result(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, result.data(), size);
    return result;
}

std::string Narrow(std::wstring_view text) {
    if (text.empty()) return {};
    const auto length = static_cast<int>(text.size());
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, result.data(), size, nullptr, nullptr);
    return result;
}

}  // namespace tueftelmond
