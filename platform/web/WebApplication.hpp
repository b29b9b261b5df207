#pragma once

#include "platform/NativeApplication.hpp"

namespace tueftelmond {

// The page itself: the browser runs the event loop, and the page stays when the program has
// ended.
class WebApplication : public NativeApplication {
public:
    void SetTitle(const std::string& title) override;
    void SetIcon(const TIcon& icon) override;
    void SetApplicationId(const std::string& id) override;
    void Run() override;
    void Quit() override;

private:
    bool ended_ = false;
};

}  // namespace tueftelmond
