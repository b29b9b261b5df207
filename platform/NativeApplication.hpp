#pragma once

#include <memory>
#include <string>

#include "platform/TIcon.hpp"

namespace tueftelmond {

// The window system's side of the application: its connection and its event loop. Without a
// usable display, making it says so on standard error and ends the program with exit code 1.
class NativeApplication {
public:
    NativeApplication() = default;
    NativeApplication(const NativeApplication&) = delete;
    NativeApplication& operator=(const NativeApplication&) = delete;
    virtual ~NativeApplication() = default;

    // The title the desktop shows for the program as a whole (its task bar, its page).
    virtual void SetTitle(const std::string& title) = 0;
    virtual void SetIcon(const TIcon& icon) = 0;
    // The desktop entry's name on Linux, the application user model id on Windows.
    virtual void SetApplicationId(const std::string& id) = 0;
    // Runs the event loop until Quit.
    virtual void Run() = 0;
    virtual void Quit() = 0;
};

std::unique_ptr<NativeApplication> MakeNativeApplication(int& argc, char** argv);
// The running executable's path, UTF-8, with its folders separated by "/".
std::string NativeExecutablePath();

}  // namespace tueftelmond
