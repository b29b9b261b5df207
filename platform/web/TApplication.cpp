#include "platform/TApplication.hpp"

#include <emscripten/emscripten.h>

#include "platform/web/WebElement.hpp"

namespace tueftelmond {

using emscripten::val;

struct TApplicationNative {};

TApplication::TApplication(int&, char**, TExceptionReport report)
    : native_(std::make_unique<TApplicationNative>()) {
    instance_ = this;
    SetExceptionReport(std::move(report));
}

TApplication::~TApplication() {
    forms_.clear();
    SetExceptionReport(nullptr);
    instance_ = nullptr;
}

// The page's own path: its file name stands where a desktop program's executable name does.
std::string TApplication::ExecutablePath() {
    const val path = val::global("location")["pathname"];
    return val::global("decodeURIComponent")(path).as<std::string>();
}

void TApplication::SetTitle(std::string title) { title_ = std::move(title); }

// The page's icon, in every size it comes in.
void TApplication::SetIcon(const TIcon& icon) {
    for (const TIcon::Image& image : icon.Images()) {
        val link = CreateElement("link");
        link.set("rel", "icon");
        link.set("href", "data:image/png;base64," + Base64(image));
        Document()["head"].call<void>("appendChild", link);
    }
}

// A page is matched to nothing by an id; its address is what names it.
void TApplication::SetApplicationId(const std::string&) {}

// The browser runs the event loop: main returns to it, leaving the application and its forms
// alive, and every event reaches them through their listeners.
void TApplication::Run() {
    if (mainForm_ == nullptr) return;
    mainForm_->Show();
    if (!terminated_) emscripten_exit_with_live_runtime();
}

void TApplication::Terminate() { terminated_ = true; }

}  // namespace tueftelmond
