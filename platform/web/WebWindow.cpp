#include "platform/web/WebWindow.hpp"

#include <emscripten/em_js.h>

#include "platform/web/DomEvents.hpp"
#include "platform/web/DomKeys.hpp"

namespace tueftelmond {

// The C++ caller waits here, its stack put aside by ASYNCIFY, until the box's modal loop ends.
// Its end resumes it right after the event that ended it, before any other event could reach
// a caller that has not resumed yet.
// clang-format off
EM_ASYNC_JS(void, tueftelmond_wait_until_ended, (int box), {
    const element = TueftelmondPage.elements[box];
    await new Promise(resolve => { element.tueftelmondResume = resolve; });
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
void KeepFocusOffParts(const DomEvent& event) {
    if (!event.TargetWithin("input, button, .message")) event.PreventDefault();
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
        "click", [this](const DomEvent&) { events_.CloseRequested(); }, element_);
    ReportEvents();
}

void WebWindow::ReportEvents() {
    const auto listen = [this](const char* type, TDomListener listener) {
        element_.Listen(type, std::move(listener), element_);
    };
    listen("keydown",
           [this](const DomEvent& event) { Obey(events_.KeyDown(KeyEventOf(event)), event); });
    listen("focusin", [this](const DomEvent&) { events_.FocusChanged(); });
    listen("mousedown", KeepFocusOffParts);
    Follow(element_, TPageEvent::ViewportChanged, [this] {
        ReportWorkAreaChanged();
        element_.ShowFocus();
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
    listen("cancel", [this](const DomEvent& event) {
        event.PreventDefault();
        events_.CloseRequested();
    });
    listen("close", [this](const DomEvent& event) {
        if (event.TargetWithin(":root") && waiting_) events_.CloseRequested();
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
    if (formShown_) SetPageTitle(text);
}

bool WebWindow::Shown() const {
    if (kind_ == TWindowKind::Form) return formShown_;
    return element_.Made() && element_.Number("open") != 0;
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
    return element_.OuterSize();
}

TRect WebWindow::OuterRect() const {
    const TSize size = OuterSize();
    if (kind_ == TWindowKind::Form) return {place_.x, place_.y, size.width, size.height};
    return {static_cast<int>(element_.Number("offsetLeft")),
            static_cast<int>(element_.Number("offsetTop")), size.width, size.height};
}

void WebWindow::Show() {
    if (kind_ == TWindowKind::Box) {
        if (!Shown()) element_.CallNow("showModal");
        return;
    }
    const TRect before = ViewportRect();
    element_.Set("hidden", false);
    formShown_ = true;
    SetPageTitle(captionText_);
    if (ViewportRect() != before) ReportWorkAreaChanged();
}

void WebWindow::Hide() {
    if (kind_ == TWindowKind::Form) {
        element_.Set("hidden", true);
        formShown_ = false;
    } else if (Shown()) {
        element_.CallNow("close");
    }
}

bool WebWindow::Active() const { return Shown() && enabled_ && element_.Active(); }

// Whoever watches the page (a screen reader's helper, a test) learns that the box is up before
// the caller waits, and when its loop ends; a box whose loop has ended meanwhile is not waited for.
// The event being handled has done its work: the browser's own reaction to it must not follow once
// the handler returns to the browser, which is only later.
void WebWindow::RunModal() {
    waiting_ = true;
    element_.Dispatch("tueftelmond:open");
    ConsumeCurrentEvent();
    if (waiting_) tueftelmond_wait_until_ended(element_.Handle());
}

void WebWindow::EndModal() {
    waiting_ = false;
    element_.EndWait();
}

}  // namespace tueftelmond
