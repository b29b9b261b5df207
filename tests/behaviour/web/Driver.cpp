// The browser's driver for the behaviour test: DOM events dispatched to the focused element,
// handled by the backend's own listeners before they return, and the browser's own reaction
// to a key (typing, moving the caret) done where the backend left it to the browser. Pixels
// come from a screenshot that the test's runner takes.
#include <emscripten/em_js.h>
#include <emscripten/val.h>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "platform/web/DomEvents.hpp"
#include "platform/web/WebElement.hpp"
#include "platform/web/WebNode.hpp"
#include "tests/behaviour/BackendDriver.hpp"

extern "C" {
emscripten::EM_VAL tueftelmond_element(int element);
emscripten::EM_VAL tueftelmond_event(int event);
}

namespace tueftelmond {
namespace {

using emscripten::val;

// The page, once it shows everything the program told it.
val Document() {
    PageBatch::Send();
    return val::global("document");
}

val ElementOf(const TControl& control) {
    PageBatch::Send();
    return val::take_ownership(
        tueftelmond_element(WebNodeOf(NativeOf(control)).Element().Handle()));
}

val EventOf(const DomEvent& event) {
    return val::take_ownership(tueftelmond_event(event.Number()));
}

// clang-format off
// The pixels of a rectangle of the page, as the runner's screenshot of it shows them.
EM_ASYNC_JS(emscripten::EM_VAL, tueftelmond_grab, (int left, int top, int width, int height), {
    const png = await window.tueftelmondScreenshot(left, top, width, height);
    const bytes = Uint8Array.from(atob(png), character => character.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0, width, height);
    return Emval.toHandle(Array.from(context.getImageData(0, 0, width, height).data));
});

// What the page tells a screen reader the element is, as axe-core, which the runner puts into
// the page, computes it by the ARIA rules: its role and its name.
EM_JS(emscripten::EM_VAL, tueftelmond_accessible, (emscripten::EM_VAL handle), {
    const element = Emval.toValue(handle);
    axe.setup(document);
    try {
        const node = axe.utils.getNodeFromTree(element);
        return Emval.toHandle([axe.commons.aria.getRole(node) || "",
                               axe.commons.text.accessibleTextVirtual(node)]);
    } finally {
        axe.teardown();
    }
});

// A click of the runner's where the page shows nothing: the page has been used, as a page
// must have been before it may write to the clipboard.
EM_ASYNC_JS(void, tueftelmond_activate, (), {
    await window.tueftelmondActivate();
});

// The box goes to the handler once the call that opened it has begun to wait.
EM_JS(void, tueftelmond_hand_over_later, (emscripten::EM_VAL handle), {
    const box = Emval.toValue(handle);
    queueMicrotask(() => box.dispatchEvent(new CustomEvent("tueftelmond:handle", {bubbles: true})));
});
// clang-format on

const char* KeyName(TKey key) {
    switch (key) {
        case TKey::Tab:
            return "Tab";
        case TKey::Enter:
            return "Enter";
        case TKey::Escape:
            return "Escape";
        case TKey::Left:
            return "ArrowLeft";
        case TKey::Right:
            return "ArrowRight";
        case TKey::Up:
            return "ArrowUp";
        case TKey::Down:
            return "ArrowDown";
        case TKey::Space:
            return " ";
        case TKey::PageUp:
            return "PageUp";
        case TKey::PageDown:
            return "PageDown";
        case TKey::Home:
            return "Home";
        case TKey::End:
            return "End";
        case TKey::Other:
            break;
    }
    return "Unidentified";
}

val ActiveElement() { return Document()["activeElement"]; }

// While an event of the driver's is being handled, its dispatch, a frame of JavaScript, lies
// under whatever the handler calls: a box opened there cannot wait, for the wait would have to
// keep that frame for later.
int& DispatchesUnderWay() {
    static int count = 0;
    return count;
}

class Dispatching {
public:
    Dispatching() { ++DispatchesUnderWay(); }
    ~Dispatching() { --DispatchesUnderWay(); }
    Dispatching(const Dispatching&) = delete;
    Dispatching& operator=(const Dispatching&) = delete;
};

bool IsField(const val& element) { return element["tagName"].as<std::string>() == "INPUT"; }

// What the browser itself does with a key that no listener has taken: types its character
// into a field, moves the caret, presses a button with Enter or Space.
void BrowserDefault(val target, const std::string& typed, const TKeyEvent& key) {
    if (!typed.empty() && !key.shift.ctrl && !key.shift.alt) {
        if (IsField(target))
            Document().call<bool>("execCommand", val("insertText"), false, val(typed));
        return;
    }
    if ((key.key == TKey::Left || key.key == TKey::Right) && IsField(target)) {
        const int length = target["value"]["length"].as<int>();
        const int caret = target["selectionStart"].as<int>() + (key.key == TKey::Right ? 1 : -1);
        const int at = std::clamp(caret, 0, length);
        target.call<void>("setSelectionRange", at, at);
    }
    if ((key.key == TKey::Enter || key.key == TKey::Space) &&
        target["tagName"].as<std::string>() == "BUTTON") {
        target.call<void>("click");
    }
}

// A keydown as a keyboard sends it, to the focused element; `typed` is the character it types.
void SendKey(const TKeyEvent& key, const std::string& typed) {
    val init = val::object();
    std::string name = KeyName(key.key);
    std::string code = name;
    if (!typed.empty()) {
        name = typed;
    }
    if (key.letter >= 'A' && key.letter <= 'Z') code = std::string("Key") + key.letter;
    if (key.letter >= '0' && key.letter <= '9') code = std::string("Digit") + key.letter;
    init.set("key", val(name));
    init.set("code", val(code));
    init.set("shiftKey", key.shift.shift);
    init.set("ctrlKey", key.shift.ctrl);
    init.set("altKey", key.shift.alt);
    init.set("bubbles", true);
    init.set("cancelable", true);
    val target = ActiveElement();
    const Dispatching dispatching;
    const bool notTaken =
        target.call<bool>("dispatchEvent", val::global("KeyboardEvent").new_(val("keydown"), init));
    if (notTaken) BrowserDefault(target, typed, key);
}

// The character a letter key types: upper case with Shift, lower case without.
std::string Typed(const TKeyEvent& key) {
    if (key.letter == 0) return "";
    if (key.letter >= 'A' && key.letter <= 'Z' && !key.shift.shift) {
        return std::string(1, static_cast<char>(key.letter - 'A' + 'a'));
    }
    return std::string(1, key.letter);
}

TRect RectOf(const val& element) {
    const val rect = element.call<val>("getBoundingClientRect");
    return {static_cast<int>(rect["left"].as<double>()), static_cast<int>(rect["top"].as<double>()),
            static_cast<int>(rect["width"].as<double>()),
            static_cast<int>(rect["height"].as<double>())};
}

class WebBoxView : public BoxView {
public:
    explicit WebBoxView(val dialog) : dialog_(std::move(dialog)) {}

    std::string Caption() override { return Part(".caption")["textContent"].as<std::string>(); }
    std::string Message() override { return Part(".message")["textContent"].as<std::string>(); }
    TMsgDlgType Type() override {
        return dialog_.call<val>("getAttribute", val("role")).isNull() ? TMsgDlgType::mtInformation
                                                                       : TMsgDlgType::mtError;
    }
    TRect Frame() override { return RectOf(dialog_); }
    TRect OkButton() override { return RectOf(Part(".ok")); }
    void PressKey(const TKeyEvent& key) override { SendKey(key, Typed(key)); }
    void ClickOk() override { Part(".ok").call<void>("click"); }
    std::string FocusedPart() override {
        const val focus = ActiveElement();
        if (focus.strictlyEquals(Part(".message"))) return "Message";
        return focus.strictlyEquals(Part(".ok")) ? "OK" : "";
    }
    int ScrollTop() override {
        return static_cast<int>(std::lround(Part(".message")["scrollTop"].as<double>()));
    }
    // As a mouse's wheel reports its notches, in pixels.
    void Wheel(int notches) override {
        val init = val::object();
        init.set("deltaY", -100 * notches);
        init.set("deltaMode", 0);
        init.set("bubbles", true);
        init.set("cancelable", true);
        Part(".message")
            .call<bool>("dispatchEvent", val::global("WheelEvent").new_(val("wheel"), init));
    }
    // Counted over the message's lines, which are its text nodes.
    void SelectInMessage(int first, int count) override {
        val range = Document().call<val>("createRange");
        const val lines = Part(".message")["childNodes"];
        int before = 0;
        for (int at = 0; at < lines["length"].as<int>(); ++at) {
            const val line = lines[at];
            if (line["nodeType"].as<int>() != 3) continue;
            const int length = line["length"].as<int>();
            if (first >= before && first <= before + length) {
                range.call<void>("setStart", line, first - before);
            }
            if (first + count >= before && first + count <= before + length) {
                range.call<void>("setEnd", line, first + count - before);
            }
            before += length;
        }
        val selection = val::global("getSelection")();
        selection.call<void>("removeAllRanges");
        selection.call<void>("addRange", range);
    }
    // A box's title bar has only its close cross, and a page cannot minimise the browser's
    // window: there is nothing the user could do.
    void Minimise() override {}
    bool Minimised() override {
        return !dialog_["open"].as<bool>() ||
               dialog_.call<val>("getClientRects")["length"].as<int>() == 0;
    }

private:
    val Part(const char* selector) const {
        return dialog_.call<val>("querySelector", val(selector));
    }

    val dialog_;
};

// Handlers of the drivers alive now; the page's listeners stay for its whole life.
std::function<void(BoxView&)>& BoxHandler() {
    static std::function<void(BoxView&)> handler;
    return handler;
}

std::string& Copied() {
    static std::string copied;
    return copied;
}

bool& Ended() {
    static bool ended = false;
    return ended;
}

// A box the handler leaves open is closed by its close cross.
void HandOver(const val& dialog) {
    if (!dialog["open"].as<bool>()) return;
    WebBoxView view(dialog);
    if (BoxHandler()) BoxHandler()(view);
    if (!Ended()) dialog.call<val>("querySelector", val(".close")).call<void>("click");
}

// Registered once for the page: every box that opens, every end of a box's loop, and every
// text copied. A box opened where it can wait is handed over while its loop waits, as a window
// system's would be; one opened under the driver's own event, before its loop would wait.
void WatchThePage() {
    static const bool watching = [] {
        ListenToPage("document", "tueftelmond:open", [](const DomEvent& event) {
            Ended() = false;
            const val dialog = EventOf(event)["target"];
            if (DispatchesUnderWay() > 0) {
                HandOver(dialog);
            } else {
                tueftelmond_hand_over_later(dialog.as_handle());
            }
        });
        ListenToPage("document", "tueftelmond:handle",
                     [](const DomEvent& event) { HandOver(EventOf(event)["target"]); });
        ListenToPage("document", "tueftelmond:ended", [](const DomEvent&) { Ended() = true; });
        // On the window, so it sees the copy event after the page has filled it.
        ListenToPage("window", "copy", [](const DomEvent& event) {
            Copied() =
                EventOf(event)["clipboardData"].call<std::string>("getData", val("text/plain"));
        });
        return true;
    }();
    static_cast<void>(watching);
}

TAccessibleRole RoleNamed(const std::string& role) {
    const std::pair<const char*, TAccessibleRole> roles[] = {
        {"region", TAccessibleRole::Window},     {"dialog", TAccessibleRole::Dialog},
        {"alertdialog", TAccessibleRole::Alert}, {"heading", TAccessibleRole::Heading},
        {"group", TAccessibleRole::Grouping},    {"textbox", TAccessibleRole::Text},
        {"button", TAccessibleRole::Button},     {"img", TAccessibleRole::Icon},
    };
    for (const auto& [name, known] : roles) {
        if (role == name) return known;
    }
    ADD_FAILURE() << "a role the layer has no word for: \"" << role << "\"";
    return TAccessibleRole::Label;
}

val Accessible(const TControl& control) {
    return val::take_ownership(tueftelmond_accessible(ElementOf(control).as_handle()));
}

class WebDriver : public BackendDriver {
public:
    WebDriver() {
        WatchThePage();
        tueftelmond_activate();
    }
    ~WebDriver() override {
        BoxHandler() = nullptr;
        val style = Document()["documentElement"]["style"];
        style.call<void>("removeProperty", val("--face"));
        style.call<void>("removeProperty", val("--text"));
    }

    bool UseTheme(TColor::Rgb face, TColor::Rgb text) override {
        val style = Document()["documentElement"]["style"];
        style.call<void>("setProperty", val("--face"), val(CssColour(face)));
        style.call<void>("setProperty", val("--text"), val(CssColour(text)));
        return true;
    }
    void Show(TForm& form) override { form.Show(); }

    void PressKey(const TKeyEvent& key) override { SendKey(key, Typed(key)); }
    void Type(std::string_view text) override {
        for (const char character : text) {
            TKeyEvent key;
            if (character >= 'a' && character <= 'z')
                key.letter = static_cast<char>(character - 'a' + 'A');
            if ((character >= 'A' && character <= 'Z') || (character >= '0' && character <= '9')) {
                key.letter = character;
                key.shift.shift = character >= 'A' && character <= 'Z';
            }
            SendKey(key, std::string(1, character));
        }
    }
    void Click(const TControl& control) override {
        val element = ElementOf(control);
        const Dispatching dispatching;
        element.call<void>("focus");
        element.call<void>("click");
    }

    std::string FocusedName() override {
        const val focus = ActiveElement();
        if (focus.isNull() || focus.call<val>("closest", val(".client")).isNull()) return "";
        return focus["id"].as<std::string>();
    }
    std::string ShownText(const TControl& control) override {
        const val element = ElementOf(control);
        return (IsField(element) ? element["value"] : element["textContent"]).as<std::string>();
    }
    int CaretPosition(const TControl& edit) override {
        return ElementOf(edit)["selectionStart"].as<int>();
    }
    std::string ToolTip(const TControl& control) override {
        return ElementOf(control)["title"].as<std::string>();
    }
    bool DrawnAsDefault(const TBitBtn& button) override {
        return ElementOf(button).call<bool>("hasAttribute", val("data-default"));
    }
    std::string Clipboard() override { return Copied(); }
    // The viewport without its scroll bars.
    TRect WorkArea() override {
        const val root = Document()["documentElement"];
        return {0, 0, root["clientWidth"].as<int>(), root["clientHeight"].as<int>()};
    }
    TRect Frame(const TForm& form) override { return RectOf(ElementOf(form)); }
    // Neither made inert nor left outside an open modal box.
    bool AcceptsInput(const TForm& form) override {
        const val frame = ElementOf(form);
        const val modal = Document().call<val>("querySelector", val("dialog:modal"));
        return frame.call<val>("closest", val("[inert]")).isNull() &&
               (modal.isNull() || modal.call<bool>("contains", frame));
    }
    TAccessibleRole AccessibleRole(const TControl& control) override {
        return RoleNamed(Accessible(control)[0].as<std::string>());
    }
    std::string AccessibleName(const TControl& control) override {
        return Accessible(control)[1].as<std::string>();
    }
    std::vector<TColor::Rgb> Grab(const TControl& control) override {
        const TRect rect = RectOf(ElementOf(control));
        const val bytes =
            val::take_ownership(tueftelmond_grab(rect.left, rect.top, rect.width, rect.height));
        std::vector<TColor::Rgb> pixels;
        const int count = bytes["length"].as<int>();
        for (int at = 0; at + 3 < count; at += 4) {
            pixels.push_back({bytes[at].as<std::uint8_t>(), bytes[at + 1].as<std::uint8_t>(),
                              bytes[at + 2].as<std::uint8_t>()});
        }
        return pixels;
    }

    void WhenBoxOpens(std::function<void(BoxView&)> handler) override {
        BoxHandler() = std::move(handler);
    }
};

// Tells the runner how the run ended.
class RunEnd : public ::testing::EmptyTestEventListener {
    void OnTestProgramEnd(const ::testing::UnitTest& test) override {
        val::global("window").set("tueftelmondTestsPassed", test.Passed());
    }
};

const bool kRunEndListened = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new RunEnd);
    return true;
}();

}  // namespace

std::unique_ptr<BackendDriver> MakeDriver() { return std::make_unique<WebDriver>(); }

}  // namespace tueftelmond
