/*
 * Fetches messages and gives the top-level window's dialogKeys the chance to take each before it
 * is translated and dispatched. Afterwards the active window's noteFocus runs, whoever handled the
 * message. Exceptions are caught per message, so one failing handler does not end the loop.
 */
#include "platform/win32/MessageLoop.hpp"

#include <windows.h>

#include <exception>

#include "platform/EventHandler.hpp"
#include "platform/win32/FatalError.hpp"
#include "platform/win32/TNative.hpp"

namespace tueftelmond {
namespace {

void Dispatch(const MSG& message) {
    TNative* topLevel = NativeOf(GetAncestor(message.hwnd, GA_ROOT));
    if (topLevel == nullptr || !topLevel->dialogKeys || !topLevel->dialogKeys(message)) {
        // Skipped for a key that dialogKeys has taken, so no WM_CHAR arises from it.
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // The message may have closed the window; ask again.
    topLevel = NativeOf(GetActiveWindow());
    if (topLevel != nullptr && topLevel->noteFocus) topLevel->noteFocus();
}

}  // namespace

void RunMessageLoop(const std::function<bool()>& finished) {
    MSG message{};
    while (!finished()) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            // GetMessageW has already removed WM_QUIT from the queue, so it is posted again with
            // the same exit code.
            if (!finished()) PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (got == -1)
            EndWithError(L"Nachrichtenschleife: keine Nachricht zu holen", GetLastError());
        try {
            Dispatch(message);
        } catch (...) {
            ReportException(std::current_exception());
        }
    }
}

}  // namespace tueftelmond
