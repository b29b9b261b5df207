#include "platform/TForm.hpp"

#include <algorithm>

#include "platform/web/DomEvents.hpp"
#include "platform/web/TNative.hpp"
#include "platform/web/WebElement.hpp"

namespace tueftelmond {
namespace {

using emscripten::val;

// The window-like frame: a title bar with the caption and a close button over the client
// area, which holds the controls.
std::unique_ptr<TNative> Frame() {
    auto native = std::make_unique<TNative>();
    native->element = CreateElement("section");
    native->element.set("className", "window");
    native->element.set("hidden", true);
    val titleBar = CreateElement("div");
    titleBar.set("className", "titlebar");
    val caption = CreateElement("span");
    caption.set("className", "caption");
    val close = CreateElement("button");
    close.set("className", "close");
    close.set("type", "button");
    close.set("tabIndex", -1);
    close.call<void>("setAttribute", val("aria-label"), JsText("Schließen"));
    close.set("textContent", JsText("×"));
    titleBar.call<void>("append", caption, close);
    native->content = CreateElement("div");
    native->content.set("className", "client");
    native->element.call<void>("append", titleBar, native->content);
    val::global("document")["body"].call<void>("appendChild", native->element);
    return native;
}

val CaptionOf(const val& frame) { return frame.call<val>("querySelector", val(".caption")); }

}  // namespace

TForm::TForm() : TControl(nullptr, Frame()) {
    const val frame = ElementOf(*this);
    Listen(frame.call<val>("querySelector", val(".close")), "click",
           [this](const val&) { Close(); });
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
    val& client = Native().content;
    SetPixels(client, "width", width);
    SetPixels(client, "height", height);
}

void TForm::SetColor(TColor color) {
    SetStyle(Native().content, "backgroundColor",
             color.IsSystem() ? std::string("ButtonFace") : CssColour(color.FixedRgb()));
}

void TForm::SetTabOrder(std::initializer_list<TControl*> chain) { Native().tabOrder = chain; }

// Centred in the browser's viewport, which is the page's screen, never above or left of it.
void TForm::Show() {
    val frame = ElementOf(*this);
    frame.set("hidden", false);
    val::global("document").set("title", JsText(caption_));
    const val window = val::global("window");
    const int left = (window["innerWidth"].as<int>() - frame["offsetWidth"].as<int>()) / 2;
    const int top = (window["innerHeight"].as<int>() - frame["offsetHeight"].as<int>()) / 2;
    SetPixels(frame, "left", std::max(left, 0));
    SetPixels(frame, "top", std::max(top, 0));
    for (TControl* control : Native().tabOrder) {
        if (dynamic_cast<TForm*>(control) == nullptr && control != nullptr) {
            ElementOf(*control).call<void>("focus");
            break;
        }
    }
}

void TForm::Close() {
    if (!Visible()) return;
    ElementOf(*this).set("hidden", true);
    NotifyClosed();
}

bool TForm::Visible() const { return !ElementOf(*this)["hidden"].as<bool>(); }

}  // namespace tueftelmond
