// The behaviour test's driver for the test backend: events handed to the layer as a window
// system would hand them, and what the parts were told read back.
#include <cctype>

#include "platform/TMessageForm.hpp"
#include "tests/backend/TestParts.hpp"
#include "tests/behaviour/BackendDriver.hpp"

namespace tueftelmond {
namespace {

using namespace test;

// What the focused part does with a key the layer leaves to it.
void ToPart(NativeControl* focus, const TKeyEvent& key, char typed, TKeyOutcome outcome) {
    // Null when nothing has the focus or the focused part is no edit; the lines below then leave
    // the caret alone.
    auto* edit = dynamic_cast<TestEdit*>(focus);
    // These two outcomes move the caret by one whichever key was pressed, since the layer has
    // chosen the direction.
    if (edit != nullptr && outcome == TKeyOutcome::ToControlAsLeft) edit->MoveCaret(-1);
    if (edit != nullptr && outcome == TKeyOutcome::ToControlAsRight) edit->MoveCaret(1);
    // With other outcomes the part gets nothing more, so a key the layer took for itself types no
    // character.
    if (outcome != TKeyOutcome::ToControl) return;
    // Arrows are tested before typing, and a character goes in just when neither Ctrl nor Alt is
    // held.
    if (edit != nullptr && (key.key == TKey::Left || key.key == TKey::Right)) {
        edit->MoveCaret(key.key == TKey::Left ? -1 : 1);
    } else if (edit != nullptr && typed != 0 && !key.shift.ctrl && !key.shift.alt) {
        edit->Type(std::string(1, typed));
    }
    // Looks at the key, not at the character: a blank sent through Type() arrives as TKey::Other
    // and presses no button.
    if (auto* button = dynamic_cast<TestButton*>(focus);
        button != nullptr && key.key == TKey::Space) {
        button->Press();
    }
}

void Press(TestWindow& window, const TKeyEvent& key, char typed = 0) {
    // The layer sees the key first, and its answer decides what the focused part may do with it.
    ToPart(window.focus, key, typed, window.Events().KeyDown(key));
}

char TypedBy(const TKeyEvent& key) {
    // Zero stands for no character. Otherwise 'A' gives 'a' without Shift and 'A' with it, while a
    // digit comes out unchanged.
    if (key.letter == 0) return 0;
    return key.shift.shift
               ? key.letter
               : static_cast<char>(std::tolower(static_cast<unsigned char>(key.letter)));
}

// Reads the box partly from the form and partly from the test window that stands for it; it owns
// neither, so both must outlive the view.
class TestBoxView : public BoxView {
public:
    TestBoxView(TMessageForm& box, TestWindow& window) : box_(box), window_(window) {}

    std::string Caption() override { return window_.shownText; }
    std::string Message() override { return box_.Message(); }
    TMsgDlgType Type() override { return box_.Type(); }
    TRect Frame() override { return window_.OuterRect(); }
    TRect OkButton() override {
        const TRect ok = Ok().bounds;
        // The button's bounds are relative to the window, so the window's place is added, with 1
        // across and 24 down: a window at 100, 50 and a button at 10, 20 give 111, 94.
        return {window_.place.x + 1 + ok.left, window_.place.y + 24 + ok.top, ok.width, ok.height};
    }
    void PressKey(const TKeyEvent& key) override { Press(window_, key, TypedBy(key)); }
    // Presses the part directly; no mouse event is sent and the focus is not moved here.
    void ClickOk() override { Ok().Press(); }
    std::string FocusedPart() override {
        if (window_.focus == &Text()) return "Message";
        return window_.focus == &Ok() ? "OK" : "";
    }
    int ScrollTop() override { return Text().scrollTop; }
    void Wheel(int notches) override { Text().onWheel(notches); }
    void SelectInMessage(int first, int count) override {
        // Stores the selected text itself, not positions: 1 and 3 in "Hello" give "ell". A count
        // past the end is cut short, but a start past the end throws std::out_of_range.
        Text().selected = Text().shownText.substr(static_cast<std::size_t>(first),
                                                  static_cast<std::size_t>(count));
    }
    void Minimise() override {
        // The flag is set before the layer is told, so that a change the layer makes to it in
        // answer is not overwritten.
        window_.minimised = true;
        window_.Events().Minimised();
    }
    bool Minimised() override { return window_.minimised; }

private:
    // These casts are unchecked and rely on the box having been built from the test backend's
    // parts.
    TestButton& Ok() const { return static_cast<TestButton&>(NativeOkOf(box_)); }
    TestMessageText& Text() const { return static_cast<TestMessageText&>(NativeTextOf(box_)); }

    TMessageForm& box_;
    TestWindow& window_;
};

// Gives a control's native part as the asked type and throws std::bad_cast if it is another. The
// default serves for the members that all placed parts share.
template <class Part = Placed>
Part& PartOf(const TControl& control) {
    return dynamic_cast<Part&>(NativeOf(control));
}

class TestDriver : public BackendDriver {
public:
    // The desktop is one object for the whole program, so its colours are kept here and put back
    // by the destructor for the next test.
    TestDriver() : face_(TestDesktop::Instance().face), text_(TestDesktop::Instance().text) {}
    ~TestDriver() override {
        TestDesktop& desktop = TestDesktop::Instance();
        desktop.face = face_;
        desktop.text = text_;
        // Drops the handler too, since it may refer to variables of the test that has ended.
        desktop.whileModal = nullptr;
    }

    bool UseTheme(TColor::Rgb face, TColor::Rgb text) override {
        TestDesktop::Instance().face = face;
        TestDesktop::Instance().text = text;
        return true;
    }

    void Show(TForm& form) override {
        form_ = &form;
        form.Show();
    }

    void PressKey(const TKeyEvent& key) override { Press(Active(), key, TypedBy(key)); }

    void Type(std::string_view text) override {
        for (const char typed : text) {
            // 'a' is sent as letter 'A' without Shift, 'A' as the same letter with Shift, and '!'
            // with letter 0, so that just the typed character carries it.
            const bool upper = std::isupper(static_cast<unsigned char>(typed)) != 0;
            const char letter = std::isalnum(static_cast<unsigned char>(typed)) != 0
                                    ? static_cast<char>(std::toupper(typed))
                                    : char{0};
            Press(Active(), {TKey::Other, letter, {upper, false, false}}, typed);
        }
    }

    void Click(const TControl& control) override {
        // A button is pressed without being given the focus first.
        if (auto* button = dynamic_cast<TestButton*>(&NativeOf(control))) {
            button->Press();
            return;
        }
        // Other parts take the focus, and the active window's events then tell the layer that it
        // moved.
        NativeOf(control).SetFocus();
        Active().Events().FocusChanged();
    }

    std::string FocusedName() override {
        return form_ != nullptr ? FocusedIn(*form_) : std::string();
    }

    std::string ShownText(const TControl& control) override { return PartOf(control).shownText; }
    int CaretPosition(const TControl& edit) override { return PartOf<TestEdit>(edit).Caret(); }
    std::string ToolTip(const TControl& control) override { return PartOf(control).toolTip; }
    bool DrawnAsDefault(const TBitBtn& button) override {
        return PartOf<TestButton>(button).drawnAsDefault;
    }
    std::string Clipboard() override { return TestDesktop::Instance().clipboard; }
    TRect WorkArea() override { return TestDesktop::Instance().workArea; }
    TRect Frame(const TForm& form) override { return PartOf<TestWindow>(form).OuterRect(); }
    bool AcceptsInput(const TForm& form) override { return PartOf(form).enabled; }
    TAccessibleRole AccessibleRole(const TControl& control) override {
        return PartOf(control).role;
    }
    std::string AccessibleName(const TControl& control) override { return PartOf(control).name; }

    // The colours the part was told to draw in: its background, its text and its glyph.
    std::vector<TColor::Rgb> Grab(const TControl& control) override {
        const Placed& part = PartOf(control);
        // A part without a background of its own counts as drawn in the desktop's face colour. The
        // result has two entries, or three for a button with a glyph.
        std::vector<TColor::Rgb> pixels{part.background.value_or(TestDesktop::Instance().face),
                                        part.textColour};
        if (auto* button = dynamic_cast<TestButton*>(&NativeOf(control))) {
            if (button->glyph != nullptr) pixels.push_back(button->glyphColour);
        }
        return pixels;
    }

    void WhenBoxOpens(std::function<void(BoxView&)> handler) override {
        // Wrapping an empty handler would give a callback that throws when called, so the callback
        // itself is cleared.
        if (!handler) {
            TestDesktop::Instance().whileModal = nullptr;
            return;
        }
        // The handler is copied into the callback, which outlives this call. The last open box is
        // taken as the one shown in the given window, so the list must not be empty.
        TestDesktop::Instance().whileModal = [handler](TestWindow& window) {
            TestBoxView view(*TMessageForm::OpenBoxes().back(), window);
            handler(view);
        };
    }

private:
    // Some window must be active, so a form has to be shown before keys are sent.
    static TestWindow& Active() { return *TestDesktop::Instance().active; }

    static std::string FocusedIn(const TControl& control) {
        // Searches depth first and returns the first match. The window is compared as well, so a
        // control that holds the focus in a form behind an active box is not reported.
        for (const auto& child : control.Controls()) {
            if (child->Focused() &&
                TestDesktop::Instance().active == PartOf<Placed>(*child).Window()) {
                return child->Name();
            }
            if (std::string inside = FocusedIn(*child); !inside.empty()) return inside;
        }
        return {};
    }

    const TColor::Rgb face_;
    const TColor::Rgb text_;
    // Not owned: the form must live as long as FocusedName() is called.
    TForm* form_ = nullptr;
};

}  // namespace

// The Qt driver defines the same function, so a program links one of the two.
std::unique_ptr<BackendDriver> MakeDriver() { return std::make_unique<TestDriver>(); }

}  // namespace tueftelmond
