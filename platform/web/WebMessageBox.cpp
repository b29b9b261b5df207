#include "platform/web/WebMessageBox.hpp"

#include <emscripten/em_js.h>

#include "platform/web/DomEvents.hpp"
#include "platform/web/Glyph.hpp"
#include "platform/web/WebElement.hpp"

namespace tueftelmond {

using emscripten::val;

// The C++ caller waits here, its stack put aside by ASYNCIFY, until the dialog has closed.
// clang-format off
EM_ASYNC_JS(void, tueftelmond_wait_until_closed, (emscripten::EM_VAL handle), {
    const dialog = Emval.toValue(handle);
    if (dialog.open) {
        await new Promise(resolve => dialog.addEventListener('close', resolve, {once: true}));
    }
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

}  // namespace

WebMessageBox::WebMessageBox(TMsgDlgType type, const std::string& caption,
                             const std::string& message)
    : dialog_(CreateElement("dialog")), text_(val::undefined()), message_(message) {
    const std::string id = "box" + std::to_string(++boxes);
    dialog_.set("className", "messagebox");
    if (type == TMsgDlgType::mtError)
        dialog_.call<void>("setAttribute", val("role"), val("alertdialog"));
    dialog_.call<void>("setAttribute", val("aria-labelledby"), val(id + "-caption"));
    dialog_.call<void>("setAttribute", val("aria-describedby"), val(id + "-message"));

    val titleBar = CreateElement("div");
    titleBar.set("className", "titlebar");
    val title = Labelled("span", "caption", id + "-caption");
    title.set("textContent", JsText(caption));
    titleBar.call<void>("append", title);

    val icon = CreateElement("span");
    icon.set("className", "icon");
    icon.call<void>("append", MessageIconElement(type));
    text_ = Labelled("div", "message", id + "-message");
    text_.set("textContent", JsText(message_));
    val ok = CreateElement("button");
    ok.set("type", "button");
    ok.set("className", "ok");
    ok.set("textContent", "OK");
    val body = CreateElement("div");
    body.set("className", "messagebody");
    body.call<void>("append", icon, text_, ok);
    dialog_.call<void>("append", titleBar, body);

    Listen(ok, "click", [this](const val&) { Close(); });
    Listen(dialog_, "keydown", [this](const val& event) { KeyDown(event); });
    Listen(dialog_, "copy", [this](const val& event) {
        if (copying_.empty()) return;
        event["clipboardData"].call<void>("setData", val("text/plain"), JsText(copying_));
        event.call<void>("preventDefault");
    });
}

WebMessageBox::~WebMessageBox() { dialog_.call<void>("remove"); }

val WebMessageBox::Element() const { return dialog_; }

void WebMessageBox::ShowModal() {
    val previous = Document()["activeElement"];
    Document()["body"].call<void>("appendChild", dialog_);
    dialog_.call<void>("showModal");
    dialog_.call<val>("querySelector", val(".ok")).call<void>("focus");
    ConsumeCurrentEvent();
    tueftelmond_wait_until_closed(dialog_.as_handle());
    if (!previous.isNull() && !previous.isUndefined()) previous.call<void>("focus");
}

void WebMessageBox::KeyDown(const val& event) {
    const std::string key = event["key"].as<std::string>();
    const bool ctrl = event["ctrlKey"].as<bool>() || event["metaKey"].as<bool>();
    const bool alt = event["altKey"].as<bool>();
    if ((key == "Enter" && !ctrl && !alt) || key == "Escape") {
        event.call<void>("preventDefault");
        Close();
    } else if (ctrl && (key == "c" || key == "C")) {
        event.call<void>("preventDefault");
        Copy();
    }
}

void WebMessageBox::Close() {
    if (dialog_["open"].as<bool>()) dialog_.call<void>("close");
}

void WebMessageBox::Copy() {
    const val selection = val::global("getSelection")();
    const bool inMessage = !selection["isCollapsed"].as<bool>() &&
                           text_.call<bool>("contains", selection["anchorNode"]);
    copying_ = inMessage ? selection.call<std::string>("toString") : message_;
    Document().call<bool>("execCommand", val("copy"));
    copying_.clear();
}

}  // namespace tueftelmond
