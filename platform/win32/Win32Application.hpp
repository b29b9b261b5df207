#pragma once

#include <vector>

#include "platform/NativeApplication.hpp"

namespace tueftelmond {

// The program's side of Windows: the common controls, the application's icon for every
// top-level window, and the message loop.
class Win32Application : public NativeApplication {
public:
    Win32Application();
    ~Win32Application() override;

    void SetTitle(const std::string& title) override;
    void SetIcon(const TIcon& icon) override;
    void SetApplicationId(const std::string& id) override;
    void Run() override;
    void Quit() override;

    const std::vector<TIcon::Image>& IconImages() const { return iconImages_; }

private:
    std::vector<TIcon::Image> iconImages_;
    bool quit_ = false;
};

}  // namespace tueftelmond
