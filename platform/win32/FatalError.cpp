/*
 * Reports a failure Windows gave a code for and ends the process. The same line, put together from
 * program name, failed step and system message, goes to standard error first, because the message
 * box blocks until somebody closes it.
 */
#include "platform/win32/FatalError.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/win32/Win32Text.hpp"

namespace tueftelmond {
namespace {

// The executable's file name without its folder and its ".exe".
std::wstring ProgramName() {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    // Without a separator find_last_of returns npos, and adding 1 wraps it to 0, the start of the
    // string.
    const std::size_t start = path.find_last_of(L"\\/") + 1;
    const std::size_t dot = path.rfind(L'.');
    // Only a dot behind the start of the file name begins an extension; one in a folder name, as
    // in C:\a.b\tool, is ignored.
    return path.substr(start,
                       dot != std::wstring::npos && dot > start ? dot - start : std::wstring::npos);
}

std::wstring ReasonOf(DWORD error) {
    if (error == 0) return L"Windows nennt keinen Grund";
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring reason = L"Windows-Fehler " + std::to_wstring(error);
    if (length > 0) {
        std::wstring said(text, length);
        // Drops the line break and full stop that system messages end with, since the text goes
        // into brackets.
        said.erase(said.find_last_not_of(L" \r\n.") + 1);
        reason += L": " + said;
    }
    LocalFree(text);
    return reason;
}

}  // namespace

void EndWithError(std::wstring_view what, DWORD error) {
    const std::wstring name = ProgramName();
    const std::wstring line = name + L": " + std::wstring(what) + L" (" + ReasonOf(error) + L")";
    std::fputs((Narrow(line) + "\n").c_str(), stderr);
    std::fflush(stderr);
    MessageBoxW(nullptr, line.c_str(), name.c_str(), MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
    // Skips destructors and atexit handlers, which is why stderr is flushed by hand above.
    std::_Exit(1);
}

}  // namespace tueftelmond
