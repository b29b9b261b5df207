#include "platform/win32/WindowHook.hpp"

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tueftelmond {
namespace {

// The hooks are never changed in place: a message handled while another is may add one, or
// destroy the window, and the outer message still walks the hooks it started with.
using Hooks = std::shared_ptr<const std::vector<WindowHook>>;

struct HookedWindow {
    WNDPROC original = nullptr;
    Hooks hooks;
};

void RunAfter(const Hooks& hooks, UINT message) {
    for (const WindowHook& hook : *hooks) {
        if (hook.after) hook.after(message);
    }
}

// The layer's windows all live on the one thread that made them.
std::unordered_map<HWND, HookedWindow>& Hooked() {
    static std::unordered_map<HWND, HookedWindow> hooked;
    return hooked;
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto found = Hooked().find(window);
    if (found == Hooked().end()) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // The window's own procedure takes over again for its last message.
        const HookedWindow gone = std::move(found->second);
        Hooked().erase(found);
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gone.original));
        const LRESULT result = CallWindowProcW(gone.original, window, message, wParam, lParam);
        RunAfter(gone.hooks, message);
        return result;
    }
    const HookedWindow current = found->second;
    for (const WindowHook& hook : *current.hooks) {
        if (!hook.before) continue;
        if (const std::optional<LRESULT> answer = hook.before(message, wParam, lParam))
            return *answer;
    }
    const LRESULT result = CallWindowProcW(current.original, window, message, wParam, lParam);
    RunAfter(current.hooks, message);
    return result;
}

}  // namespace

void AddWindowHook(HWND window, WindowHook hook) {
    auto [entry, added] = Hooked().try_emplace(window);
    if (added) {
        entry->second.original = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure)));
    }
    auto hooks = entry->second.hooks
                     ? std::make_shared<std::vector<WindowHook>>(*entry->second.hooks)
                     : std::make_shared<std::vector<WindowHook>>();
    hooks->push_back(std::move(hook));
    entry->second.hooks = std::move(hooks);
}

}  // namespace tueftelmond
