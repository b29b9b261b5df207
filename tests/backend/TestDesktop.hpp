#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/TColor.hpp"
#include "platform/TGeometry.hpp"

namespace tueftelmond::test {

class TestWindow;

// The window system the test backend's windows live on, as the tests set it up: its theme,
// clipboard and work area, which window is active, and what runs while a box waits.
class TestDesktop {
public:
    static TestDesktop& Instance();

    // The window comes to the front; it and the window that was active are told so.
    void Activate(TestWindow& window);
    // A window that hides gives the activation to its owner, or else to the newest window
    // still shown that takes input.
    void HandOverFrom(TestWindow& hidden);
    void Forget(const TestWindow& window);

    TColor::Rgb face{240, 240, 240};
    TColor::Rgb text{0, 0, 0};
    TRect workArea{0, 0, 1280, 800};
    std::string clipboard;
    TestWindow* active = nullptr;
    std::vector<TestWindow*> windows;
    std::function<void(TestWindow& box)> whileModal;
};

}  // namespace tueftelmond::test
