#include "platform/TForm.hpp"

#include <vector>

#include "platform/NarrowLayout.hpp"
#include "platform/TFormBackend.hpp"
#include "platform/ThemeColours.hpp"
#include "platform/web/DomEvents.hpp"
#include "platform/web/DomKeys.hpp"
#include "platform/web/TNative.hpp"
#include "platform/web/WebElement.hpp"

namespace tueftelmond {
namespace {

using emscripten::val;

// The window-like frame: a title bar with the caption and a close button over the client
// area, which holds the controls.
std::unique_ptr<TNative> Frame() {
    auto native = std::make_unique<TNative>();
    native->element = CreateElement("div");
    native->element.set("className", "window");
    // A region named by its caption, as a <section> would be; but the heading inside a
    // <section> would count as a section's, where it is the page's.
    native->element.call<void>("setAttribute", val("role"), val("region"));
    native->element.set("hidden", true);
    val titleBar = CreateElement("div");
    titleBar.set("className", "titlebar");
    val caption = CreateElement("span");
    caption.set("className", "caption");
    titleBar.call<void>("append", caption, CloseCross());
    native->content = CreateElement("div");
    native->content.set("className", "client");
    native->element.call<void>("append", titleBar, native->content);
    Document().call<val>("querySelector", val("main")).call<void>("appendChild", native->element);
    return native;
}

// A click where no control takes the focus (the title bar, the background, a group's frame)
// leaves it where it is, as on the desktop, rather than handing it to the page.
void KeepFocusOffControls(const val& event) {
    if (event["target"].call<val>("closest", val("input, button, label")).isNull()) {
        event.call<void>("preventDefault");
    }
}

// So does a click on the page beside the windows: the page has nothing else that could take
// the keyboard.
void KeepFocusOffThePage() {
    static const bool listening = [] {
        Listen(Document(), "mousedown", [](const val& event) {
            const val target = event["target"];
            if (target.strictlyEquals(Document()["body"]) ||
                target.strictlyEquals(Document()["documentElement"])) {
                event.call<void>("preventDefault");
            }
        });
        return true;
    }();
    static_cast<void>(listening);
}

val CaptionOf(const val& frame) { return frame.call<val>("querySelector", val(".caption")); }

void ArrangeFor(const TForm& form, int workWidth) {
    const TNative& native = NativeOf(form);
    std::vector<TRect> designed;
    for (const auto& control : form.Controls()) designed.push_back(NativeOf(*control).bounds);
    const int frameWidth =
        native.element["offsetWidth"].as<int>() - native.content["offsetWidth"].as<int>();
    const NarrowLayout::Arrangement arranged =
        NarrowLayout({native.bounds.width, native.bounds.height}, designed)
            .ArrangedFor(workWidth, frameWidth);
    val client = native.content;
    SetPixels(client, "width", arranged.client.width);
    SetPixels(client, "height", arranged.client.height);
    for (std::size_t at = 0; at < arranged.parts.size(); ++at) {
        val part = ElementOf(*form.Controls()[at]);
        SetPixelBounds(part, arranged.parts[at]);
    }
}

// A scroll bar that comes or goes with the new arrangement changes the room for it once more.
void Arrange(const TForm& form) {
    for (int round = 0; round < 2; ++round) {
        const int width = ViewportRect().width;
        ArrangeFor(form, width);
        if (ViewportRect().width == width) return;
    }
}

// The focused control stays in view, above a phone's keyboard too.
void ShowFocus(const val& frame) {
    const val focus = Document()["activeElement"];
    if (focus.isNull() || !frame.call<bool>("contains", focus)) return;
    val options = val::object();
    options.set("block", "nearest");
    options.set("inline", "nearest");
    focus.call<void>("scrollIntoView", options);
}

void RefitToViewport(const TForm& form) {
    val frame = ElementOf(form);
    Arrange(form);
    KeepInViewport(frame);
    ShowFocus(frame);
}

}  // namespace

TForm::TForm() : TControl(nullptr, Frame()) {
    SetColor(clBtnFace);
    const val frame = ElementOf(*this);
    Listen(frame.call<val>("querySelector", val(".close")), "click",
           [this](const val&) { Close(); });
    Listen(frame, "keydown", [this](const val& event) {
        Obey(TFormBackend::KeyDown(*this, KeyEventOf(event)), event);
    });
    Listen(frame, "focusin", [this](const val&) { TFormBackend::FocusChanged(*this); });
    Listen(frame, "mousedown", KeepFocusOffControls);
    KeepFocusOffThePage();
    FollowViewport(frame, [this] {
        if (Visible()) RefitToViewport(*this);
    });
}

TForm::~TForm() = default;

void TForm::SetCaption(std::string_view caption) {
    caption_ = caption;
    val title = CaptionOf(ElementOf(*this));
    title.set("textContent", JsText(caption));
    const std::string id = Name() + "-caption";
    title.set("id", id);
    ElementOf(*this).call<void>("setAttribute", val("aria-labelledby"), val(id));
}

void TForm::SetClientSize(int width, int height) {
    Native().bounds = {0, 0, width, height};
    val& client = Native().content;
    SetPixels(client, "width", width);
    SetPixels(client, "height", height);
}

void TForm::SetColor(TColor color) {
    Native().background = color;
    DrawColours(Native());
}

// The browser keeps no focus chain of ours: the rules walk TabOrder() themselves.
void TForm::ApplyTabOrder() {}

// The browser's viewport is the page's screen.
void TForm::Show() {
    val frame = ElementOf(*this);
    const bool first = frame["style"]["left"].as<std::string>().empty();
    frame.set("hidden", false);
    Document().set("title", JsText(caption_));
    Arrange(*this);
    if (first) CentreInViewport(frame);
    if (TControl* focus = TFormBackend::FirstFocus(*this)) focus->SetFocus();
    TFormBackend::FocusChanged(*this);
}

void TForm::Close() {
    if (!Visible()) return;
    ElementOf(*this).set("hidden", true);
    TFormBackend::Closed(*this);
}

bool TForm::Visible() const { return !ElementOf(*this)["hidden"].as<bool>(); }

}  // namespace tueftelmond
