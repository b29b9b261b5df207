#include "platform/web/WebApplication.hpp"

#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "platform/web/DomEvents.hpp"
#include "platform/web/WebElement.hpp"

namespace tueftelmond {
namespace {

using emscripten::val;

int HexDigit(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

// The bytes the address stands for: each %XX its byte, a % not followed by two hex digits
// itself.
std::string PercentDecoded(const std::string& path) {
    std::string bytes;
    for (std::size_t at = 0; at < path.size(); ++at) {
        const int high = at + 2 < path.size() && path[at] == '%' ? HexDigit(path[at + 1]) : -1;
        const int low = high < 0 ? -1 : HexDigit(path[at + 2]);
        if (low < 0) {
            bytes += path[at];
            continue;
        }
        bytes += static_cast<char>(high * 16 + low);
        at += 2;
    }
    return bytes;
}

// It says so in place of the window, and offers to start the program again. The tab keeps
// the window's caption as its title.
void ShowEnded() {
    val notice = CreateElement("div", "notice");
    val line = CreateElement("h1");
    line.set("textContent", JsText("Tüftelmond ist beendet."));
    val again = CreateElement("button");
    again.set("type", "button");
    again.set("textContent", JsText("Neu starten"));
    Listen(again, "click", [](const val&) { val::global("location").call<void>("reload"); });
    notice.call<void>("append", line, again);
    Document().call<val>("querySelector", val("main")).call<void>("append", notice);
    again.call<void>("focus");
}

}  // namespace

// The page's tab shows the caption of the window it shows, as a task bar's button does.
void WebApplication::SetTitle(const std::string&) {}

// The page's icon, in every size it comes in.
void WebApplication::SetIcon(const TIcon& icon) {
    for (const TIcon::Image& image : icon.Images()) {
        val link = CreateElement("link");
        link.set("rel", "icon");
        link.set("href", "data:image/png;base64," + Base64(image));
        Document()["head"].call<void>("appendChild", link);
    }
}

// A page is matched to nothing by an id; its address is what names it.
void WebApplication::SetApplicationId(const std::string&) {}

// main returns to the browser, leaving the application and its forms alive, and every event
// reaches them through their listeners.
void WebApplication::Run() { emscripten_exit_with_live_runtime(); }

void WebApplication::Quit() {
    if (!ended_) ShowEnded();
    ended_ = true;
}

std::unique_ptr<NativeApplication> MakeNativeApplication(int&, char**) {
    return std::make_unique<WebApplication>();
}

// The page's own path: its file name stands where a desktop program's executable name does.
// Any name will do: bytes that are no UTF-8 become U+FFFD, as the browser's decoder makes them.
std::string NativeExecutablePath() {
    const std::string bytes = PercentDecoded(val::global("location")["pathname"].as<std::string>());
    const val view(emscripten::typed_memory_view(bytes.size(), bytes.data()));
    return val::global("TextDecoder").new_().call<std::string>("decode", view);
}

}  // namespace tueftelmond
