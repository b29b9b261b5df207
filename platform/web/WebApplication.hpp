#pragma once

#include "platform/NativeApplication.hpp"

namespace tueftelmond {

// The page itself: the browser runs the event loop, and the page stays when the program has
// ended.
class WebApplication : public NativeApplication {
public:
    // The page's tab shows the caption of the window it shows, as a task bar's button does.
    void SetTitle(const std::string&) override {}
    void SetIcon(const TIcon& icon) override;
    // A page is matched to nothing by an id; its address is what names it.
    void SetApplicationId(const std::string&) override {}
    // main stays, its stack put aside by ASYNCIFY, as long as the page is open: the application
    // and its forms live on it, and every event reaches them through their listeners.
    void Run() override;
    void Quit() override;

private:
    bool ended_ = false;
};

}  // namespace tueftelmond
