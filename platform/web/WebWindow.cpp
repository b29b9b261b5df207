#include "platform/web/WebWindow.hpp"

#include <emscripten/em_js.h>

#include "platform/web/DomEvents.hpp"
#include "platform/web/DomKeys.hpp"

namespace tueftelmond {

using emscripten::val;

// The C++ caller waits here, its stack put aside by ASYNCIFY, until the box's modal loop ends.
// Its end resumes it right after the event that ended it, before any other event could reach
// a caller that has not resumed yet.
// clang-format off
EM_ASYNC_JS(void, tueftelmond_wait_until_ended, (emscripten::EM_VAL handle), {
    const box = Emval.toValue(handle);
    await new Promise(resolve => { box.tueftelmondResume = resolve; });
});
// clang-format on

namespace {

// A title bar's close button: no tab stop, as on the desktop, and named for screen readers.
PageElement CloseCross() {
    PageElement close("button", "close");
    close.Set("type", "button");
    close.Set("tabIndex", -1);
    close.SetAttribute("aria-label", "Schließen");
    close.SetText("×");
    return close;
}

// A click where no part takes the focus (the title bar, the background, a group's frame, a
// label) leaves it where it is, as on the desktop, rather than handing it to the page.
void KeepFocusOffParts(const val& event) {
    if (event["target"].call<val>("closest", val("input, button, .message")).isNull()) {
        event.call<void>("preventDefault");
    }
}

// So does a click on the page beside the windows: the page has nothing else that could take
// the keyboard.
void KeepFocusOffThePage() {
    [[maybe_unused]] static const bool listening = [] {
        Listen(val::global("document"), "mousedown", [](const val& event) {
            const val target = event["target"];
            if (target.strictlyEquals(Document()["body"]) ||
                target.strictlyEquals(Document()["documentElement"])) {
                event.call<void>("preventDefault");
            }
        });
        return true;
    }();
}

// The focused part stays in view, above a phone's keyboard too, as browsers keep a field
// being typed into.
void ShowFocus(const val& frame) {
    const val focus = Document()["activeElement"];
    if (focus.isNull() || !frame.call<bool>("contains", focus)) return;
    val options = val::object();
    options.set("block", "nearest");
    options.set("inline", "nearest");
    focus.call<void>("scrollIntoView", options);
}

val BubblingEvent(const char* type) {
    val init = val::object();
    init.set("bubbles", true);
    return val::global("Event").new_(val(type), init);
}

}  // namespace

WebWindow::WebWindow(TWindowKind kind, NativeWindowEvents& events)
    : WebPart(PageElement(kind == TWindowKind::Box ? "dialog" : "div",
                          kind == TWindowKind::Box ? "messagebox" : "window"),
              PageElement("div", kind == TWindowKind::Box ? "messagebody" : "client")),
      kind_(kind),
      events_(events),
      caption_("span", "caption") {
    const PageElement titleBar("div", "titlebar");
    titleBar.SetPixels("height", kTitleBarHeight);
    element_.SetPixels("borderWidth", kBorder);
    const PageElement close = CloseCross();
    titleBar.Append(caption_, close);
    element_.Set("hidden", kind == TWindowKind::Form);
    element_.Append(titleBar, Content());
    PageElement::Found(kind == TWindowKind::Box ? "body" : "main").Append(element_);
    close.Listen(
        "click", [this](const val&) { events_.CloseRequested(); }, element_);
    ReportEvents();
    KeepFocusOffThePage();
}

void WebWindow::ReportEvents() {
    const auto listen = [this](const char* type, TDomListener listener) {
        element_.Listen(type, std::move(listener), element_);
    };
    listen("keydown",
           [this](const val& event) { Obey(events_.KeyDown(KeyEventOf(event)), event); });
    listen("focusin", [this](const val&) { events_.FocusChanged(); });
    listen("mousedown", KeepFocusOffParts);
    Follow(element_, TPageEvent::ViewportChanged, [this] {
        ReportWorkAreaChanged();
        ShowFocus(element_.Get());
    });
    Follow(element_, TPageEvent::ThemeChanged, [this] { events_.ThemeChanged(); });
    Follow(element_, TPageEvent::Activated, [this] {
        if (Shown() && enabled_) events_.Activated();
    });
    Follow(element_, TPageEvent::Deactivated, [this] {
        if (Shown() && enabled_) events_.Deactivated();
    });
    // Escape, or a phone's back gesture, asks the browser to close a box: the layer decides. A
    // box the browser closes all the same has been closed by the user; the close event comes
    // after the box has been hidden, when it may be gone from the page.
    listen("cancel", [this](const val& event) {
        event.call<void>("preventDefault");
        events_.CloseRequested();
    });
    listen("close", [this](const val& event) {
        if (event["target"]["isConnected"].as<bool>() && waiting_) events_.CloseRequested();
    });
}

void WebWindow::ReportWorkAreaChanged() {
    for (int round = 0; round < 2; ++round) {
        const TRect before = ViewportRect();
        events_.WorkAreaChanged();
        if (ViewportRect() == before) return;
    }
}

void WebWindow::SetText(std::string_view text) {
    captionText_ = text;
    caption_.SetText(text);
    if (formShown_) Document().set("title", JsText(text));
}

bool WebWindow::Shown() const {
    if (kind_ == TWindowKind::Form) return formShown_;
    return element_.Made() && element_.Get()["open"].as<bool>();
}

// A form is as wide as its client area, so that a long caption ends in an ellipsis rather than
// widening it, as a desktop's title bar does.
void WebWindow::SetClientSize(TSize size) {
    clientSize_ = size;
    Content().SetPixels("width", size.width);
    Content().SetPixels("height", size.height);
    if (kind_ == TWindowKind::Form) element_.SetPixels("width", size.width);
}

// A box, which the page may make smaller than its content, not shown yet is laid out unseen
// for the moment it is measured.
TSize WebWindow::OuterSize() const {
    if (kind_ == TWindowKind::Form) {
        return {clientSize_.width + 2 * kBorder,
                clientSize_.height + kTitleBarHeight + 2 * kBorder};
    }
    val frame = element_.Get();
    const bool rendered = frame.call<val>("getClientRects")["length"].as<int>() > 0;
    if (!rendered) frame["classList"].call<void>("add", val("measuring"));
    const TSize size{frame["offsetWidth"].as<int>(), frame["offsetHeight"].as<int>()};
    if (!rendered) frame["classList"].call<void>("remove", val("measuring"));
    return size;
}

TRect WebWindow::OuterRect() const {
    const TSize size = OuterSize();
    if (kind_ == TWindowKind::Form) return {place_.x, place_.y, size.width, size.height};
    const val frame = element_.Get();
    return {frame["offsetLeft"].as<int>(), frame["offsetTop"].as<int>(), size.width, size.height};
}

void WebWindow::Show() {
    if (kind_ == TWindowKind::Box) {
        if (!Shown()) element_.Get().call<void>("showModal");
        return;
    }
    const TRect before = ViewportRect();
    element_.Set("hidden", false);
    formShown_ = true;
    Document().set("title", JsText(captionText_));
    if (ViewportRect() != before) ReportWorkAreaChanged();
}

void WebWindow::Hide() {
    if (kind_ == TWindowKind::Form) {
        element_.Set("hidden", true);
        formShown_ = false;
    } else if (Shown()) {
        element_.Get().call<void>("close");
    }
}

// The browser's window has the keyboard, and it is in this window.
bool WebWindow::Active() const {
    return Shown() && enabled_ && Document().call<bool>("hasFocus") &&
           element_.Get().call<bool>("contains", Document()["activeElement"]);
}

// Whoever watches the page (a screen reader's helper, a test) learns that the box is up before
// the caller waits, and when its loop ends; a box whose loop has ended meanwhile is not waited for.
// The event being handled has done its work: the browser's own reaction to it must not follow once
// the handler returns to the browser, which is only later.
void WebWindow::RunModal() {
    waiting_ = true;
    element_.Get().call<bool>("dispatchEvent", BubblingEvent("tueftelmond:open"));
    ConsumeCurrentEvent();
    if (waiting_) tueftelmond_wait_until_ended(element_.Get().as_handle());
}

void WebWindow::EndModal() {
    waiting_ = false;
    val box = element_.Get();
    box.call<bool>("dispatchEvent", BubblingEvent("tueftelmond:ended"));
    const val resume = box["tueftelmondResume"];
    if (resume.isUndefined()) return;
    box.set("tueftelmondResume", val::undefined());
    resume();
}

}  // namespace tueftelmond
