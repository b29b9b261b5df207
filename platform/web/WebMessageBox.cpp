#include "platform/web/WebMessageBox.hpp"

#include <emscripten/em_js.h>

#include <cmath>
#include <optional>
#include <vector>

#include "platform/MessageBoxKeys.hpp"
#include "platform/web/DomEvents.hpp"
#include "platform/web/DomKeys.hpp"
#include "platform/web/Glyph.hpp"
#include "platform/web/WebElement.hpp"

namespace tueftelmond {

using emscripten::val;

// The C++ caller waits here, its stack put aside by ASYNCIFY, until the dialog has closed. The
// box's own closing resumes it right after the event that closed it, before any other event
// could reach a caller that has not resumed yet; the close event only follows later.
// clang-format off
EM_ASYNC_JS(void, tueftelmond_wait_until_closed, (emscripten::EM_VAL handle), {
    const dialog = Emval.toValue(handle);
    await new Promise(resolve => {
        dialog.tueftelmondResume = resolve;
        dialog.addEventListener('close', resolve, {once: true});
    });
});
// clang-format on

namespace {

int boxes = 0;

val Labelled(const char* tag, const char* className, const std::string& id) {
    val element = CreateElement(tag);
    element.set("className", className);
    element.set("id", id);
    return element;
}

int Ceiling(const val& length) { return static_cast<int>(std::ceil(length.as<double>())); }

// A click beside the box's buttons and its text, as on its title bar, leaves the focus where it
// is rather than handing it to the page.
void KeepFocusOffParts(const val& event) {
    if (event["target"].call<val>("closest", val("button, .message")).isNull()) {
        event.call<void>("preventDefault");
    }
}

val BubblingEvent() {
    val init = val::object();
    init.set("bubbles", true);
    return init;
}

// The browser hands the text to the clipboard in the copy event that the command raises. That
// event goes to the element holding the selection, or to the page's body, so it is taken where
// every copy event passes.
void CopyToClipboard(const std::string& text) {
    static std::string offered;
    static const bool listening = [] {
        Listen(Document(), "copy", [](const val& event) {
            if (offered.empty()) return;
            event["clipboardData"].call<void>("setData", val("text/plain"), JsText(offered));
            event.call<void>("preventDefault");
        });
        return true;
    }();
    static_cast<void>(listening);
    offered = text;
    Document().call<bool>("execCommand", val("copy"));
    offered.clear();
}

}  // namespace

WebMessageBox::WebMessageBox(TMsgDlgType type, const std::string& caption,
                             const std::string& message)
    : dialog_(CreateElement("dialog")),
      body_(CreateElement("div")),
      icon_(CreateElement("span")),
      text_(val::undefined()),
      ok_(CreateElement("button")),
      message_(message) {
    const std::string id = "box" + std::to_string(++boxes);
    dialog_.set("className", "messagebox");
    if (TMessageForm::RoleOf(type) == TMessageRole::Alert) {
        dialog_.call<void>("setAttribute", val("role"), val("alertdialog"));
    }
    dialog_.call<void>("setAttribute", val("aria-labelledby"), val(id + "-caption"));
    dialog_.call<void>("setAttribute", val("aria-describedby"), val(id + "-message"));

    val titleBar = CreateElement("div");
    titleBar.set("className", "titlebar");
    val title = Labelled("span", "caption", id + "-caption");
    title.set("textContent", JsText(caption));
    val close = CloseCross();
    titleBar.call<void>("append", title, close);

    icon_.set("className", "icon");
    icon_.call<void>("append", MessageIconElement(type));
    text_ = Labelled("div", "message", id + "-message");
    text_.set("textContent", JsText(message_));
    ok_.set("type", "button");
    ok_.set("className", "ok");
    ok_.set("textContent", "OK");
    body_.set("className", "messagebody");
    body_.call<void>("append", icon_, text_, ok_);
    dialog_.call<void>("append", titleBar, body_);

    Listen(ok_, "click", [this](const val&) { Close(); });
    Listen(close, "click", [this](const val&) { Close(); });
    Listen(dialog_, "keydown", [this](const val& event) { KeyDown(event); });
    Listen(dialog_, "mousedown", KeepFocusOffParts);
    FollowViewport(dialog_, [this] {
        if (!dialog_["open"].as<bool>()) return;
        LayOut();
        KeepInViewport(dialog_);
    });
}

WebMessageBox::~WebMessageBox() { dialog_.call<void>("remove"); }

void WebMessageBox::ShowModal() {
    val previous = Document()["activeElement"];
    Document()["body"].call<void>("appendChild", dialog_);
    dialog_.call<void>("showModal");
    LayOut();
    CentreInViewport(dialog_);
    ok_.call<void>("focus");
    // Whoever watches the page (a screen reader's helper, a test) learns that the box is up,
    // before the caller waits; a box closed meanwhile is not waited for.
    dialog_.call<bool>("dispatchEvent",
                       val::global("Event").new_(val("tueftelmond:open"), BubblingEvent()));
    ConsumeCurrentEvent();
    // Asking the browser to wait puts the stack aside even for a box that is closed already.
    if (dialog_["open"].as<bool>()) tueftelmond_wait_until_closed(dialog_.as_handle());
    if (!previous.isNull() && !previous.isUndefined()) previous.call<void>("focus");
}

// Measured in the open dialog, before the browser paints it.
TMessageMetrics WebMessageBox::Measure() const {
    val probe = CreateElement("span");
    probe.set("className", "measure");
    body_.call<void>("append", probe);
    val scroller = CreateElement("div");
    scroller.set("className", "scroller");
    body_.call<void>("append", scroller);

    TMessageMetrics metrics;
    metrics.lineWidth = [probe](std::string_view line) mutable {
        probe.set("textContent", JsText(line));
        return Ceiling(probe.call<val>("getBoundingClientRect")["width"]);
    };
    metrics.wrappedHeight = [text = text_](int width) mutable {
        SetPixels(text, "width", width);
        SetStyle(text, "height", "auto");
        return text["scrollHeight"].as<int>();
    };
    probe.set("textContent", "X");
    metrics.lineHeight = Ceiling(probe.call<val>("getBoundingClientRect")["height"]);
    metrics.scrollBarWidth = scroller["offsetWidth"].as<int>() - scroller["clientWidth"].as<int>();
    metrics.button = {ok_["offsetWidth"].as<int>(), ok_["offsetHeight"].as<int>()};
    scroller.call<void>("remove");
    return metrics;
}

void WebMessageBox::LayOut() {
    const TRect workArea = ViewportRect();
    const TMessageMetrics metrics = Measure();
    const TMessageBoxGeometry geometry = LayOutMessageBox(message_, metrics, workArea, 1.0);
    body_.call<val>("querySelector", val(".measure")).call<void>("remove");
    SetPixels(body_, "width", geometry.client.width);
    SetPixels(body_, "height", geometry.client.height);
    SetPixelBounds(icon_, geometry.icon);
    SetPixelBounds(text_, geometry.text);
    SetPixelBounds(ok_, geometry.button);
    SetStyle(text_, "overflowY", geometry.scrolls ? "scroll" : "hidden");
    // A text that scrolls is a tab stop, so the keys can scroll it; any text takes the focus
    // on a click that selects some of it, which leaves the keyboard in the box.
    text_.set("tabIndex", geometry.scrolls ? 0 : -1);
}

std::vector<val> WebMessageBox::TabStops() const {
    if (text_["tabIndex"].as<int>() < 0) return {ok_};
    return {text_, ok_};
}

void WebMessageBox::Tab(const TKeyEvent& key) const {
    const std::vector<val> stops = TabStops();
    const val focus = Document()["activeElement"];
    std::optional<std::size_t> focused;
    for (std::size_t at = 0; at < stops.size(); ++at) {
        if (stops[at].strictlyEquals(focus)) focused = at;
    }
    const std::optional<std::size_t> target = MessageBoxKeys::TabTarget(key, stops.size(), focused);
    if (target) stops[*target].call<void>("focus");
}

void WebMessageBox::KeyDown(const val& event) {
    const TKeyEvent key = KeyEventOf(event);
    if (key.key == TKey::Tab) {
        event.call<void>("preventDefault");
        Tab(key);
        return;
    }
    switch (MessageBoxKeys::Handle(key)) {
        case TMessageBoxAction::Close:
            event.call<void>("preventDefault");
            Close();
            break;
        case TMessageBoxAction::Copy:
            event.call<void>("preventDefault");
            Copy();
            break;
        case TMessageBoxAction::ToControl:
            break;
    }
}

void WebMessageBox::Close() {
    if (!dialog_["open"].as<bool>()) return;
    dialog_.call<void>("close");
    const val resume = dialog_["tueftelmondResume"];
    if (!resume.isUndefined()) resume();
}

void WebMessageBox::Copy() {
    const val selection = val::global("getSelection")();
    const bool inMessage = !selection["isCollapsed"].as<bool>() &&
                           text_.call<bool>("contains", selection["anchorNode"]);
    CopyToClipboard(inMessage ? selection.call<std::string>("toString") : message_);
}

}  // namespace tueftelmond
