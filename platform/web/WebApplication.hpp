#pragma once

#include <emscripten/emscripten.h>

#include "platform/NativeApplication.hpp"
#include "platform/web/PageBatch.hpp"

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
    // main returns to the browser, leaving the application and its forms alive, and every
    // event reaches them through their listeners.
    void Run() override {
        PageBatch::Send();
        emscripten_exit_with_live_runtime();
    }
    void Quit() override;

private:
    bool ended_ = false;
};

}  // namespace tueftelmond
