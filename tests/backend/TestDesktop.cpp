/*
 * Keeps track of which test window is active and sends each activation change to the windows'
 * event handlers.
 */
#include "tests/backend/TestDesktop.hpp"

#include <algorithm>

#include "tests/backend/TestParts.hpp"

namespace tueftelmond::test {

TestDesktop& TestDesktop::Instance() {
    static TestDesktop desktop;
    return desktop;
}

void TestDesktop::Activate(TestWindow& window) {
    if (active == &window) return;
    // The old window is told while active still points to it, the new one after it has moved.
    if (TestWindow* previous = active) previous->Events().Deactivated();
    active = &window;
    window.Events().Activated();
}

void TestDesktop::HandOverFrom(TestWindow& hidden) {
    if (active != &hidden) return;
    // Cleared first, so Activate does not send Deactivated to this window again.
    active = nullptr;
    hidden.Events().Deactivated();
    for (auto at = windows.rbegin(); at != windows.rend(); ++at) {
        TestWindow& next = **at;
        if (next.shown && next.enabled && (hidden.owner == nullptr || hidden.owner == &next)) {
            Activate(next);
            return;
        }
    }
}

void TestDesktop::Forget(const TestWindow& window) {
    std::erase(windows, &window);
    if (active == &window) active = nullptr;
}

}  // namespace tueftelmond::test
