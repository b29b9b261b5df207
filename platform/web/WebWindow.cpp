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
val CloseCross() {
    val close = CreateElement("button", "close");
    close.set("type", "button");
    close.set("tabIndex", -1);
    close.call<void>("setAttribute", val("aria-label"), JsText("Schließen"));
    close.set("textContent", JsText("×"));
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
        Listen(Document(), "mousedown", [](const val& event) {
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
    : WebPart(CreateElement(kind == TWindowKind::Box ? "dialog" : "div",
                            kind == TWindowKind::Box ? "messagebox" : "window"),
              CreateElement("div", kind == TWindowKind::Box ? "messagebody" : "client")),
      kind_(kind),
      events_(events),
      caption_(CreateElement("span", "caption")) {
    val titleBar = CreateElement("div", "titlebar");
    titleBar.call<void>("append", caption_, CloseCross());
    element_.set("hidden", kind == TWindowKind::Form);
    element_.call<void>("append", titleBar, content_);
    const val parent = kind == TWindowKind::Box
                           ? Document()["body"]
                           : Document().call<val>("querySelector", val("main"));
    parent.call<void>("appendChild", element_);
    ReportEvents();
    KeepFocusOffThePage();
}

void WebWindow::ReportEvents() {
    Listen(element_.call<val>("querySelector", val(".close")), "click",
           [this](const val&) { events_.CloseRequested(); });
    Listen(element_, "keydown",
           [this](const val& event) { Obey(events_.KeyDown(KeyEventOf(event)), event); });
    Listen(element_, "focusin", [this](const val&) { events_.FocusChanged(); });
    Listen(element_, "mousedown", KeepFocusOffParts);
    Follow(element_, TPageEvent::ViewportChanged, [this] {
        ReportWorkAreaChanged();
        ShowFocus(element_);
    });
    Follow(element_, TPageEvent::ThemeChanged, [this] { events_.ThemeChanged(); });
    Follow(element_, TPageEvent::Activated, [this] {
        if (Shown() && Enabled()) events_.Activated();
    });
    Follow(element_, TPageEvent::Deactivated, [this] {
        if (Shown() && Enabled()) events_.Deactivated();
    });
    // Escape, or a phone's back gesture, asks the browser to close a box: the layer decides. A
    // box the browser closes all the same has been closed by the user; the close event comes
    // after the box has been hidden, when it may be gone from the page.
    Listen(element_, "cancel", [this](const val& event) {
        event.call<void>("preventDefault");
        events_.CloseRequested();
    });
    Listen(element_, "close", [this](const val& event) {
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
    caption_.set("textContent", JsText(text));
    if (kind_ == TWindowKind::Form && Shown()) Document().set("title", JsText(text));
}

// A window not shown yet is laid out unseen for the moment it is measured.
TSize WebWindow::OuterSize() const {
    val frame = element_;
    const bool rendered = frame.call<val>("getClientRects")["length"].as<int>() > 0;
    if (!rendered) frame["classList"].call<void>("add", val("measuring"));
    const TSize size{frame["offsetWidth"].as<int>(), frame["offsetHeight"].as<int>()};
    if (!rendered) frame["classList"].call<void>("remove", val("measuring"));
    return size;
}

TRect WebWindow::OuterRect() const {
    const TSize size = OuterSize();
    return {element_["offsetLeft"].as<int>(), element_["offsetTop"].as<int>(), size.width,
            size.height};
}

void WebWindow::Show() {
    if (kind_ == TWindowKind::Box) {
        if (!Shown()) element_.call<void>("showModal");
        return;
    }
    const TRect before = ViewportRect();
    element_.set("hidden", false);
    Document().set("title", caption_["textContent"]);
    if (ViewportRect() != before) ReportWorkAreaChanged();
}

void WebWindow::Hide() {
    if (kind_ == TWindowKind::Form) {
        element_.set("hidden", true);
    } else if (Shown()) {
        element_.call<void>("close");
    }
}

// The browser's window has the keyboard, and it is in this window.
bool WebWindow::Active() const {
    return Shown() && Enabled() && Document().call<bool>("hasFocus") &&
           element_.call<bool>("contains", Document()["activeElement"]);
}

// Whoever watches the page (a screen reader's helper, a test) learns that the box is up before
// the caller waits, and when its loop ends; a box whose loop has ended meanwhile is not waited for.
// The event being handled has done its work: the browser's own reaction to it must not follow once
// the handler returns to the browser, which is only later.
void WebWindow::RunModal() {
    waiting_ = true;
    element_.call<bool>("dispatchEvent", BubblingEvent("tueftelmond:open"));
    ConsumeCurrentEvent();
    if (waiting_) tueftelmond_wait_until_ended(element_.as_handle());
}

void WebWindow::EndModal() {
    waiting_ = false;
    element_.call<bool>("dispatchEvent", BubblingEvent("tueftelmond:ended"));
    const val resume = element_["tueftelmondResume"];
    if (resume.isUndefined()) return;
    element_.set("tueftelmondResume", val::undefined());
    resume();
}

}  // namespace tueftelmond
