#include "platform/web/WebApplication.hpp"

#include <emscripten/em_js.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>

#include "platform/web/DomEvents.hpp"
#include "platform/web/PageBatch.hpp"
#include "platform/web/WebElement.hpp"

extern "C" {
void tueftelmond_reload();
char* tueftelmond_page_path();
}

namespace tueftelmond {

// Rather than emscripten_exit_with_live_runtime: the first exception a page throws costs it
// about 2 ms, and that one would be thrown before the window stood.
// clang-format off
EM_ASYNC_JS(void, tueftelmond_wait_for_ever, (), {
    await new Promise(() => {});
});
// clang-format on

namespace {

// The bytes in base64, for a data: address. Sized once and filled in place: each character
// appended would cross into JavaScript and back, for the exception handling around a call that
// may allocate.
std::string Base64(std::span<const unsigned char> bytes) {
    constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    for (std::size_t at = 0, out = 0; at < bytes.size(); at += 3, out += 4) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        unsigned group = 0;
        for (std::size_t byte = 0; byte < 3; ++byte) {
            group = (group << 8) | (byte < count ? bytes[at + byte] : 0U);
        }
        for (std::size_t digit = 0; digit <= count; ++digit) {
            text[out + digit] = kDigits[(group >> (18 - 6 * digit)) & 0x3FU];
        }
    }
    return text;
}

// It says so in place of the window, and offers to start the program again. The tab keeps
// the window's caption as its title.
void ShowEnded() {
    const PageElement notice("div", "notice");
    const PageElement line("h1");
    line.SetText("Tüftelmond ist beendet.");
    const PageElement again("button");
    again.Set("type", "button");
    again.SetText("Neu starten");
    notice.Append(line, again);
    PageElement::Found("main").Append(notice);
    again.Listen(
        "click", [](const DomEvent&) { tueftelmond_reload(); }, again);
    again.Focus();
}

}  // namespace

// The page's icon, in every size it comes in.
void WebApplication::SetIcon(const TIcon& icon) {
    const PageElement head = PageElement::Found("head");
    for (const TIcon::Image& image : icon.Images()) {
        const PageElement link("link");
        link.Set("rel", "icon");
        link.Set("href", "data:image/png;base64," + Base64(image));
        head.Append(link);
    }
}

void WebApplication::Run() {
    PageBatch::Send();
    tueftelmond_wait_for_ever();
}

void WebApplication::Quit() {
    if (!ended_) ShowEnded();
    ended_ = true;
}

std::unique_ptr<NativeApplication> MakeNativeApplication(int&, char**) {
    return std::make_unique<WebApplication>();
}

// The page's own path: its file name stands where a desktop program's executable name does.
std::string NativeExecutablePath() { return TakenText(tueftelmond_page_path()); }

}  // namespace tueftelmond
