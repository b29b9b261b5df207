// The layer's behaviour as a user meets it, written once and run on every backend through its
// driver: focus and keys, the default button, message boxes, colours on the theme's face.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Contrast.hpp"
#include "platform/TApplication.hpp"
#include "platform/TBitBtn.hpp"
#include "platform/TEdit.hpp"
#include "platform/TForm.hpp"
#include "platform/TGroupBox.hpp"
#include "platform/TLabel.hpp"
#include "platform/TMessageForm.hpp"
#include "platform/TPanel.hpp"
#include "tests/behaviour/BackendDriver.hpp"

namespace tueftelmond {
namespace {

// Used as the application's title, as the caption of ReportInBox's error box and as the caption
// the error test compares with, so the three cannot drift apart.
constexpr char kTitle[] = "Verhalten";
const TFont kFont{"Arial", 11, TFontStyle::Regular, clWindowText};
// The colour must stay a real hue: ColouredContrast skips greyish pixels, so a grey heading would
// give it nothing to measure.
const TFont kHeadingFont{"Arial", 27, TFontStyle::Bold, clNavy};

// A form of the shape the layer is made for: a heading, two groups of two labelled fields,
// the second read-only, and two buttons between them, one of them the default.
class Fixture : public TForm {
public:
    // The tests reach the controls through these pointers; the fixture itself never deletes them.
    TPanel* heading;
    TGroupBox* inputs;
    TEdit* input1;
    TEdit* input2;
    TBitBtn* next;
    TBitBtn* help;
    TGroupBox* outputs;
    TEdit* output1;
    TEdit* output2;
    // Counts runs of the handler set in the constructor, including a run that ends in the
    // exception. A test that gives the button another handler stops the counting.
    int nextPresses = 0;

    // The names given here are what the driver reports as the focused control, so the expected
    // lists in the tests depend on them. Both Group calls must come before SetReadOnly and
    // SetTabOrder, because the field pointers are unset until Group fills them.
    Fixture() {
        SetName("Fixture");
        SetCaption("Verhaltensprobe");
        SetClientSize(464, 204);
        SetFont(kFont);
        heading = CreateControl<TPanel>(*this, "Heading", 14, 14, 435, 53);
        heading->SetCaption("Was mache ich?");
        heading->SetFont(kHeadingFont);
        inputs = Group("Inputs", "Eingabe", 14, input1, input2);
        next = CreateControl<TBitBtn>(*this, "Next", 182, 110, 99, 29);
        next->SetCaption("Weiter");
        next->SetKind(TBitBtnKind::bkOK);
        help = CreateControl<TBitBtn>(*this, "Help", 182, 152, 99, 29);
        help->SetCaption("&Hilfe");
        help->SetKind(TBitBtnKind::bkHelp);
        outputs = Group("Outputs", "Ausgabe", 301, output1, output2);
        output1->SetReadOnly(true);
        output2->SetReadOnly(true);
        // The heading stands first in this order but is no Tab stop: the first focus and the Tab
        // walk pass over it, while the arrow keys do reach it.
        SetTabOrder({heading, inputs, input1, input2, next, help, outputs, output1, output2});

        // The count goes up before the check, and the check comes before both outputs are written,
        // so an "x" counts as a press yet leaves the outputs as they were. Otherwise the inputs
        // come out crossed over: 1 and 2 in the inputs give 2 and 1 in the outputs.
        next->SetOnClick([this](TObject*) {
            ++nextPresses;
            if (input1->Text() == "x") throw std::runtime_error("'x' ist falsch");
            output1->SetText(input2->Text());
            output2->SetText(input1->Text());
        });
        // The box lives on the handler's stack, so the handler has to stay in ShowModal for as
        // long as the box is open. The carriage return in the message is read back through BoxView
        // as a line feed.
        help->SetOnClick([](TObject*) {
            TMessageForm box(TMsgDlgType::mtInformation, "Hilfe", "Zeile eins\rZeile zwei");
            box.ShowModal();
        });
    }

private:
    // Builds a group with two labelled fields and hands the fields back through the two
    // references. Names are made from the group's: "Inputs" gives the fields "Inputs1" and
    // "Inputs2" and the labels "InputsLabel1" and "InputsLabel2". Positions inside are relative to
    // the group, so both groups share the same numbers although they stand at 14 and 301.
    TGroupBox* Group(const std::string& name, const std::string& caption, int left, TEdit*& first,
                     TEdit*& second) {
        auto* group = CreateControl<TGroupBox>(*this, name, left, 91, 148, 100);
        group->SetCaption(caption);
        auto* firstLabel = CreateControl<TLabel>(*group, name + "Label1", 14, 32, 59, 15);
        firstLabel->SetCaption("Erste Zahl:");
        auto* secondLabel = CreateControl<TLabel>(*group, name + "Label2", 14, 67, 66, 15);
        secondLabel->SetCaption("Zweite Zahl:");
        first = CreateControl<TEdit>(*group, name + "1", 85, 29, 48, 23);
        second = CreateControl<TEdit>(*group, name + "2", 85, 64, 48, 23);
        // This link ties a label to its field; the screen reader test expects the label's text,
        // without its colon, in the field's accessible name.
        firstLabel->SetFocusControl(*first);
        secondLabel->SetFocusControl(*second);
        return group;
    }
};

TKeyEvent Key(TKey key, TShiftState held = {}) { return {key, 0, held}; }
// The letter is given as a capital whatever is meant to be typed; the held keys decide the case.
// Letter('H') types "h" into a field, and with kShift it types "H".
TKeyEvent Letter(char letter, TShiftState held = {}) { return {TKey::Other, letter, held}; }
constexpr TShiftState kShift{true, false, false};
constexpr TShiftState kCtrl{false, true, false};
constexpr TShiftState kAlt{false, false, true};
constexpr TShiftState kAltShift{true, false, true};

// Copies taken while the box is open, so that a test can check them after the box has closed.
struct SeenBox {
    std::string caption;
    std::string message;
    TMsgDlgType type;
    bool onScreen;
};

class Behaviour : public ::testing::Test {
protected:
    // The driver is made before the form and outlives it; TearDown takes them down in the opposite
    // order.
    void SetUp() override {
        driver_ = MakeDriver();
        form_ = std::make_unique<Fixture>();
        driver_->Show(*form_);
    }
    void TearDown() override {
        // Handlers set by the tests capture the test body's local variables by reference, and
        // those are gone by now, so the handler is dropped before anything else happens.
        driver_->WhenBoxOpens(nullptr);
        form_.reset();
        driver_.reset();
    }

    // The check makes sure a row really starts where it says. A failed ASSERT in a helper leaves
    // only the helper, so the calling test is marked as failed but runs on.
    void FocusOn(TControl& control) {
        control.SetFocus();
        ASSERT_EQ(driver_->FocusedName(), control.Name());
    }
    // Closes every box that opens with the key, and remembers what it showed.
    void CloseBoxesWith(const TKeyEvent& key) {
        // The key is captured by value because the handler runs long after this call has returned.
        // The box is read before the key is pressed, since the key closes it.
        driver_->WhenBoxOpens([this, key](BoxView& box) {
            Remember(box);
            box.PressKey(key);
        });
    }
    void Remember(BoxView& box) {
        const TRect work = driver_->WorkArea();
        const TRect frame = box.Frame();
        const TRect ok = box.OkButton();
        // The whole frame must lie in the work area, and edges that just touch count as inside:
        // with a work area from 0 to 1000, a frame at 100 with a height of 900 passes and one of
        // 901 does not. The button's lower edge is checked on its own, as a button can be pushed
        // out of reach below a long message.
        const bool onScreen = frame.left >= work.left && frame.top >= work.top &&
                              frame.left + frame.width <= work.left + work.width &&
                              frame.top + frame.height <= work.top + work.height &&
                              ok.top + ok.height <= work.top + work.height;
        boxes_.push_back({box.Caption(), box.Message(), box.Type(), onScreen});
    }
    // Notes the focus after each press, not before the first, so the starting control is missing
    // from the result and the list has as many entries as steps.
    std::vector<std::string> Walk(const TKeyEvent& key, std::size_t steps) {
        std::vector<std::string> visited;
        for (std::size_t step = 0; step < steps; ++step) {
            driver_->PressKey(key);
            visited.push_back(driver_->FocusedName());
        }
        return visited;
    }

    std::unique_ptr<BackendDriver> driver_;
    std::unique_ptr<Fixture> form_;
    std::vector<SeenBox> boxes_;
};

TEST_F(Behaviour, TheFocusStartsOnTheFirstTabStop) { EXPECT_EQ(driver_->FocusedName(), "Inputs"); }

TEST_F(Behaviour, TabWalksTheTabStopsAndWrapsBothWays) {
    // There are eight Tab stops, so nine steps from "Inputs" go once round and one further, which
    // shows the wrap. The walk back starts where this one ends, on "Inputs1", so the two checks
    // must stay in this order.
    EXPECT_EQ(Walk(Key(TKey::Tab), 9),
              (std::vector<std::string>{"Inputs1", "Inputs2", "Next", "Help", "Outputs", "Outputs1",
                                        "Outputs2", "Inputs", "Inputs1"}));
    EXPECT_EQ(Walk(Key(TKey::Tab, kShift), 9),
              (std::vector<std::string>{"Inputs", "Outputs2", "Outputs1", "Outputs", "Help", "Next",
                                        "Inputs2", "Inputs1", "Inputs"}));
}

TEST_F(Behaviour, AltOrCtrlHeldMovesNothing) {
    struct Row {
        const char* name;
        TControl* from;
        TKeyEvent key;
    };
    const std::vector<Row> rows = {
        {"Alt+Tab on a group", form_->inputs, Key(TKey::Tab, kAlt)},
        {"Ctrl+Tab in a field", form_->input1, Key(TKey::Tab, kCtrl)},
        {"Alt+Tab in a field", form_->input1, Key(TKey::Tab, kAlt)},
        {"Alt+Down on a button", form_->next, Key(TKey::Down, kAlt)},
        {"Alt+Right on a group", form_->outputs, Key(TKey::Right, kAlt)},
        {"Escape on a button", form_->help, Key(TKey::Escape)},
        {"Escape on a group", form_->inputs, Key(TKey::Escape)},
        {"Escape in a field", form_->input1, Key(TKey::Escape)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FocusOn(*row.from);
        driver_->PressKey(row.key);
        EXPECT_EQ(driver_->FocusedName(), row.from->Name());
    }
    EXPECT_TRUE(boxes_.empty());
    // The Escape rows must not have closed the form either.
    EXPECT_TRUE(form_->Visible());
}

// The siblings here are the form's own children: heading, first group, two buttons, second group.
// The fields belong to their groups, so an arrow on a group goes past them, and inside a field the
// arrows stay with the field.
TEST_F(Behaviour, ArrowsStepAmongSiblingsInTabOrderPastTabStops) {
    struct Row {
        const char* name;
        TControl* from;
        TKey key;
        std::vector<std::string> visited;
    };
    const std::vector<Row> rows = {
        {"Down from the default button reaches the heading and wraps",
         form_->next,
         TKey::Down,
         {"Help", "Outputs", "Heading", "Inputs", "Next"}},
        {"Right is Down", form_->next, TKey::Right, {"Help", "Outputs"}},
        {"Up walks back", form_->inputs, TKey::Up, {"Heading", "Outputs", "Help"}},
        {"Left is Up", form_->help, TKey::Left, {"Next"}},
        {"a group steps over its own fields", form_->inputs, TKey::Down, {"Next"}},
        {"a field keeps the arrows", form_->input2, TKey::Down, {"Inputs2"}},
        {"a read-only field too", form_->output1, TKey::Up, {"Outputs1"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FocusOn(*row.from);
        // The length of the expected list is also the number of presses, so a longer list in a row
        // tests a longer walk.
        EXPECT_EQ(Walk(Key(row.key), row.visited.size()), row.visited);
    }
}

TEST_F(Behaviour, InAFieldUpAndDownMoveTheCaretAsLeftAndRightDo) {
    FocusOn(*form_->input1);
    driver_->Type("123");
    // The steps below are counted from a caret at 3, behind the last digit, so the test stops here
    // if it stands elsewhere. From there Up, Up, Down, Left, Right give 2, 1, 2, 1, 2.
    ASSERT_EQ(driver_->CaretPosition(*form_->input1), 3);
    const std::vector<std::pair<TKey, int>> steps = {
        {TKey::Up, 2}, {TKey::Up, 1}, {TKey::Down, 2}, {TKey::Left, 1}, {TKey::Right, 2}};
    for (const auto& [key, caret] : steps) {
        driver_->PressKey(Key(key));
        EXPECT_EQ(driver_->CaretPosition(*form_->input1), caret);
    }
    EXPECT_EQ(driver_->ShownText(*form_->input1), "123");
    EXPECT_EQ(driver_->FocusedName(), "Inputs1");
}

// The presses column counts runs of the default button's handler, the boxes column the boxes the
// help button opens. Exactly one of the two is 1 where Enter acts, and both are 0 where a modifier
// is held.
TEST_F(Behaviour, EnterPressesTheFocusedButtonOrTheDefaultOne) {
    struct Row {
        const char* name;
        TControl* focus;
        TShiftState held;
        int presses;
        std::size_t boxes;
    };
    const std::vector<Row> rows = {
        {"in a field", form_->input2, {}, 1, 0},
        {"on a group", form_->inputs, {}, 1, 0},
        {"in a read-only field", form_->output2, {}, 1, 0},
        {"on the heading", form_->heading, {}, 1, 0},
        {"on the default button", form_->next, {}, 1, 0},
        {"on another button: that one", form_->help, {}, 0, 1},
        {"Shift+Enter presses nothing", form_->input1, kShift, 0, 0},
        {"Ctrl+Enter neither", form_->inputs, kCtrl, 0, 0},
        {"Alt+Enter neither", form_->next, kAlt, 0, 0},
    };
    CloseBoxesWith(Key(TKey::Enter));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FocusOn(*row.focus);
        // All rows share one form, so the count and the remembered boxes start afresh for each.
        form_->nextPresses = 0;
        boxes_.clear();
        driver_->PressKey(Key(TKey::Enter, row.held));
        EXPECT_EQ(form_->nextPresses, row.presses);
        EXPECT_EQ(boxes_.size(), row.boxes);
        EXPECT_EQ(driver_->FocusedName(), row.focus->Name());
    }
}

// The frame follows the focus: it moves to the help button while that has the focus, and is on the
// default button for every other control in the rows.
TEST_F(Behaviour, TheDefaultFrameIsOnTheButtonEnterWouldPress) {
    struct Row {
        TControl* focus;
        bool nextFramed;
        bool helpFramed;
    };
    const std::vector<Row> rows = {
        {form_->inputs, true, false}, {form_->input2, true, false}, {form_->output1, true, false},
        {form_->next, true, false},   {form_->help, false, true},   {form_->outputs, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.focus->Name());
        FocusOn(*row.focus);
        EXPECT_EQ(driver_->DrawnAsDefault(*form_->next), row.nextFramed);
        EXPECT_EQ(driver_->DrawnAsDefault(*form_->help), row.helpFramed);
    }
}

TEST_F(Behaviour, AnAcceleratorIsALetterWhateverTheCase) {
    struct Row {
        const char* name;
        TControl* focus;
        TKeyEvent key;
        bool opens;
        const char* typed;  // what the first field holds afterwards
    };
    // Only "&Hilfe" marks a letter. "Weiter" has no ampersand, so W finds no button although the
    // caption begins with it.
    const std::vector<Row> rows = {
        {"Alt+H in a field", form_->input1, Letter('H', kAlt), true, ""},
        {"Alt+Shift+H in a field", form_->input1, Letter('H', kAltShift), true, ""},
        {"Alt+H in a read-only field", form_->output2, Letter('H', kAlt), true, ""},
        {"H alone on a group", form_->inputs, Letter('H'), true, ""},
        {"Shift+H alone on a button", form_->next, Letter('H', kShift), true, ""},
        {"Alt+H on a button", form_->next, Letter('H', kAlt), true, ""},
        {"Alt+Shift+H on a button", form_->next, Letter('H', kAltShift), true, ""},
        {"H alone on the heading", form_->heading, Letter('H'), true, ""},
        {"H alone in a field is typed", form_->input1, Letter('H'), false, "h"},
        {"Shift+H in a field is typed", form_->input1, Letter('H', kShift), false, "H"},
        {"H in a read-only field is no accelerator", form_->output1, Letter('H'), false, ""},
        {"Ctrl+H is none", form_->inputs, Letter('H', kCtrl), false, ""},
        {"a letter no button has", form_->inputs, Letter('W'), false, ""},
        {"Alt and a letter no button has types nothing", form_->input1, Letter('W', kAlt), false,
         ""},
        {"Alt and a letter no button has on a group", form_->outputs, Letter('W', kAlt), false, ""},
    };
    CloseBoxesWith(Key(TKey::Escape));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // An earlier row may have typed into the field, and each row checks its text, even those
        // with the focus elsewhere, to catch a key that both opened the box and was typed.
        form_->input1->SetText("");
        FocusOn(*row.focus);
        boxes_.clear();
        driver_->PressKey(row.key);
        EXPECT_EQ(boxes_.size(), row.opens ? 1U : 0U);
        // A failed EXPECT does not end the test, so front() needs this guard against an empty
        // list.
        if (!boxes_.empty()) {
            EXPECT_EQ(boxes_.front().caption, "Hilfe");
        }
        EXPECT_EQ(driver_->ShownText(*form_->input1), row.typed);
        EXPECT_EQ(driver_->FocusedName(), row.focus->Name());
    }
}

TEST_F(Behaviour, AnEscapedExceptionIsReportedInAnErrorBoxAndChangesNothing) {
    FocusOn(*form_->input1);
    // The fixture's handler throws on this text. Enter in the field presses the default button,
    // and the exception ends up in ReportInBox, which main passes to the application.
    driver_->Type("x");
    CloseBoxesWith(Key(TKey::Enter));
    driver_->PressKey(Key(TKey::Enter));
    ASSERT_EQ(boxes_.size(), 1U);
    EXPECT_EQ(boxes_[0].caption, kTitle);
    // The exception's text has no full stop; ReportInBox adds it.
    EXPECT_EQ(boxes_[0].message, "'x' ist falsch.");
    EXPECT_EQ(boxes_[0].type, TMsgDlgType::mtError);
    EXPECT_TRUE(boxes_[0].onScreen);
    EXPECT_EQ(driver_->ShownText(*form_->output1), "");
    // The focus is back where it was, and the form takes keys again.
    EXPECT_EQ(driver_->FocusedName(), "Inputs1");
    // The result "x1" shows that the caret, too, is still behind the "x".
    driver_->Type("1");
    EXPECT_EQ(driver_->ShownText(*form_->input1), "x1");
}

TEST_F(Behaviour, EveryWayOfClosingABoxGivesTheFocusBack) {
    struct Row {
        const char* name;
        TKeyEvent key;  // Other: a click on OK
    };
    const std::vector<Row> rows = {
        {"Enter", Key(TKey::Enter)},
        {"Escape", Key(TKey::Escape)},
        {"Shift+Enter", Key(TKey::Enter, kShift)},
        {"a click on OK", Key(TKey::Other)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FocusOn(*form_->help);
        int opened = 0;
        driver_->WhenBoxOpens([&](BoxView& box) {
            ++opened;
            // The handler set the message with a carriage return between the lines; as shown it
            // must be a line feed.
            EXPECT_EQ(box.Message(), "Zeile eins\nZeile zwei");
            if (row.key.key == TKey::Other) {
                box.ClickOk();
            } else {
                box.PressKey(row.key);
            }
        });
        driver_->PressKey(Key(TKey::Enter));
        // Exactly one box also means that the Enter which closed it did not go on to the help
        // button and press it again.
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(driver_->FocusedName(), "Help");
    }
}

// The rest of the handler runs once the box is closed, whether a key pressed the button or the
// program itself did. The program's own press has no event of the window system under it: in
// the browser, only such a box really waits, for one under a key's event is answered before its
// loop would begin.
TEST_F(Behaviour, AHandlerGoesOnPastItsBoxOnlyOnceTheBoxIsClosed) {
    bool pastTheBox = false;
    // Replaces the fixture's handler, so nothing is counted or thrown in this test. The last two
    // statements leave traces that show whether the code after ShowModal has run.
    form_->next->SetOnClick([this, &pastTheBox](TObject*) {
        TMessageForm box(TMsgDlgType::mtInformation, "Hilfe", "Noch offen");
        box.ShowModal();
        pastTheBox = true;
        form_->output1->SetText("danach");
    });
    struct Row {
        const char* name;
        std::function<void()> press;
    };
    const std::vector<Row> rows = {
        {"Enter on the button", [this] { driver_->PressKey(Key(TKey::Enter)); }},
        {"the program's own press", [this] { form_->next->Click(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FocusOn(*form_->next);
        // The row before has left both traces behind; without the reset the second row would look
        // as if the handler had run on early.
        pastTheBox = false;
        form_->output1->SetText("");
        std::vector<std::string> whileOpen;
        driver_->WhenBoxOpens([&](BoxView& box) {
            // A snapshot taken while the box is open and compared after it has closed. If no box
            // opens, the list stays empty and the comparison fails.
            whileOpen = {box.Message(), pastTheBox ? "past the box" : "held",
                         driver_->ShownText(*form_->output1)};
            box.PressKey(Key(TKey::Enter));
        });
        row.press();
        EXPECT_EQ(whileOpen, (std::vector<std::string>{"Noch offen", "held", ""}));
        EXPECT_TRUE(pastTheBox);
        EXPECT_EQ(driver_->ShownText(*form_->output1), "danach");
    }
}

TEST_F(Behaviour, CtrlCInABoxCopiesTheSelectionElseTheWholeMessage) {
    struct Row {
        const char* name;
        int first;
        int count;  // 0: nothing selected
        const char* copied;
    };
    // Positions count from 0 in the shown text, with the line break as one character. "Zeile "
    // fills 0 to 5, so 6 is the start of "eins"; ten characters from there are "eins", the break
    // and "Zeile", 4 + 1 + 5. Each row expects a different text, so what an earlier row left on
    // the clipboard cannot pass.
    const std::vector<Row> rows = {
        {"nothing selected", 0, 0, "Zeile eins\nZeile zwei"},
        {"a word selected", 6, 4, "eins"},
        {"across the line break", 6, 10, "eins\nZeile"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FocusOn(*form_->help);
        std::string copied;
        driver_->WhenBoxOpens([&](BoxView& box) {
            if (row.count > 0) box.SelectInMessage(row.first, row.count);
            box.PressKey(Letter('C', kCtrl));
            // The clipboard is read before Escape closes the box, so the copy is known to come
            // from the key and not from the closing.
            copied = driver_->Clipboard();
            box.PressKey(Key(TKey::Escape));
        });
        driver_->PressKey(Key(TKey::Enter));
        EXPECT_EQ(copied, row.copied);
    }
}

TEST_F(Behaviour, TabInABoxGoesRoundItsPartsAndNeverLeavesIt) {
    FocusOn(*form_->help);
    std::vector<std::string> parts;
    driver_->WhenBoxOpens([&](BoxView& box) {
        // The first entry is the focus the box opens with, so six keys give seven entries. The
        // three plain Tabs go to the message, to OK and to the message again, Shift+Tab goes back
        // to OK, and Ctrl+Tab and Alt+Tab stay there.
        parts.push_back(box.FocusedPart());
        for (const TKeyEvent& key :
             {Key(TKey::Tab), Key(TKey::Tab), Key(TKey::Tab), Key(TKey::Tab, kShift),
              Key(TKey::Tab, kCtrl), Key(TKey::Tab, kAlt)}) {
            box.PressKey(key);
            parts.push_back(box.FocusedPart());
        }
        box.PressKey(Key(TKey::Enter));
    });
    driver_->PressKey(Key(TKey::Enter));
    EXPECT_EQ(parts,
              (std::vector<std::string>{"OK", "Message", "OK", "Message", "OK", "OK", "OK"}));
    EXPECT_EQ(driver_->FocusedName(), "Help");
}

TEST_F(Behaviour, ATallMessageScrollsByKeysAndWheelWithinItsEnds) {
    std::string message;
    for (int line = 1; line <= 200; ++line) message += "Zeile " + std::to_string(line) + "\r";
    // The handler keeps its own copy of the message.
    form_->next->SetOnClick([message](TObject*) {
        TMessageForm box(TMsgDlgType::mtInformation, "Lang", message);
        box.ShowModal();
    });
    struct Step {
        const char* name;
        std::function<void(BoxView&)> act;
    };
    // The steps build on one another: each starts at the position the one before has left. "Up at
    // the top" and "Down at the end" test the two ends, and Home brings the message back to 0 so
    // that the wheel starts from a known place.
    const std::vector<Step> steps = {
        {"Down", [](BoxView& box) { box.PressKey(Key(TKey::Down)); }},
        {"Up", [](BoxView& box) { box.PressKey(Key(TKey::Up)); }},
        {"Up at the top", [](BoxView& box) { box.PressKey(Key(TKey::Up)); }},
        {"Page Down", [](BoxView& box) { box.PressKey(Key(TKey::PageDown)); }},
        {"End", [](BoxView& box) { box.PressKey(Key(TKey::End)); }},
        {"Down at the end", [](BoxView& box) { box.PressKey(Key(TKey::Down)); }},
        {"Page Up", [](BoxView& box) { box.PressKey(Key(TKey::PageUp)); }},
        {"Home", [](BoxView& box) { box.PressKey(Key(TKey::Home)); }},
        {"the wheel towards the user", [](BoxView& box) { box.Wheel(-1); }},
        {"the wheel away", [](BoxView& box) { box.Wheel(1); }},
    };
    std::vector<int> tops;
    driver_->WhenBoxOpens([&](BoxView& box) {
        tops.push_back(box.ScrollTop());
        for (const Step& step : steps) {
            step.act(box);
            tops.push_back(box.ScrollTop());
        }
        box.PressKey(Key(TKey::Escape));
    });
    FocusOn(*form_->next);
    driver_->PressKey(Key(TKey::Enter));
    // Position 0 is the one before any step, and tops[i] the one after step i. The checks below
    // use fixed indices, so the size must hold first, and a step added in the middle shifts them.
    ASSERT_EQ(tops.size(), steps.size() + 1);
    // One Down gives the height of a line. The other positions are compared with this or with each
    // other, so no check depends on the pixel size of the font.
    const int line = tops[1];
    EXPECT_EQ(tops[0], 0);
    EXPECT_GT(line, 0) << "Down";
    EXPECT_EQ(tops[2], 0) << "Up";
    EXPECT_EQ(tops[3], 0) << "Up at the top";
    EXPECT_GT(tops[4], line) << "Page Down";
    EXPECT_GT(tops[5], tops[4]) << "End";
    EXPECT_EQ(tops[6], tops[5]) << "Down at the end";
    EXPECT_LT(tops[7], tops[6]) << "Page Up";
    EXPECT_EQ(tops[8], 0) << "Home";
    EXPECT_GE(tops[9], 2 * line) << "the wheel turns more than a line a notch";
    EXPECT_EQ(tops[10], 0) << "the wheel away";
}

TEST_F(Behaviour, WhileABoxIsOpenTheFormTakesNoInput) {
    // Starts as true so that the test fails if the box never opens.
    bool acceptedWhileOpen = true;
    driver_->WhenBoxOpens([&](BoxView& box) {
        acceptedWhileOpen = driver_->AcceptsInput(*form_);
        box.PressKey(Key(TKey::Escape));
    });
    FocusOn(*form_->help);
    driver_->PressKey(Key(TKey::Enter));
    EXPECT_FALSE(acceptedWhileOpen);
    // Closing the box must give the form its input back.
    EXPECT_TRUE(driver_->AcceptsInput(*form_));
}

TEST_F(Behaviour, AMinimisedBoxComesBack) {
    // The starting value is the one that fails, for the case that no box opens.
    bool minimised = true;
    driver_->WhenBoxOpens([&](BoxView& box) {
        box.Minimise();
        minimised = box.Minimised();
        box.PressKey(Key(TKey::Escape));
    });
    FocusOn(*form_->help);
    driver_->PressKey(Key(TKey::Enter));
    EXPECT_FALSE(minimised);
    EXPECT_EQ(driver_->FocusedName(), "Help");
}

TEST_F(Behaviour, AHugeMessageStaysOnTheScreenAndItsButtonInReach) {
    form_->next->SetOnClick([](TObject*) {
        // The digits hold no space and no line break, so the text offers no natural place to wrap.
        TMessageForm box(TMsgDlgType::mtError, kTitle, std::string(30000, '9'));
        box.ShowModal();
    });
    CloseBoxesWith(Key(TKey::Enter));
    FocusOn(*form_->next);
    driver_->PressKey(Key(TKey::Enter));
    ASSERT_EQ(boxes_.size(), 1U);
    // The message must be whole: keeping the box on the screen by cutting the text would fail
    // here.
    EXPECT_EQ(boxes_[0].message, std::string(30000, '9'));
    EXPECT_TRUE(boxes_[0].onScreen);
}

TEST_F(Behaviour, TheFormStandsInTheMiddleOfItsWorkArea) {
    const TRect work = driver_->WorkArea();
    const TRect frame = driver_->Frame(*form_);
    const int leftGap = frame.left - work.left;
    const int rightGap = work.left + work.width - (frame.left + frame.width);
    const int topGap = frame.top - work.top;
    const int bottomGap = work.top + work.height - (frame.top + frame.height);
    // The tolerance allows for an odd remainder: a frame 471 wide in an area of 1920 leaves 1449,
    // so 724 on one side and 725 on the other.
    EXPECT_NEAR(leftGap, rightGap, 2);
    EXPECT_NEAR(topGap, bottomGap, 2);
    // Equal gaps alone are not enough: a window larger than the area could stand in its middle
    // with 10 pixels lost on both sides.
    EXPECT_GE(leftGap, 0);
    EXPECT_GE(topGap, 0);
}

TEST_F(Behaviour, ScreenReadersMeetEachControlByItsRoleAndName) {
    struct Row {
        TControl* control;
        TAccessibleRole role;
        const char* name;
    };
    // A field's name is its group's caption, a comma and its label without the colon, which tells
    // apart the fields that carry the same label in both groups. The ampersand of "&Hilfe" is not
    // part of the button's name.
    const std::vector<Row> rows = {
        {form_.get(), TAccessibleRole::Window, "Verhaltensprobe"},
        {form_->heading, TAccessibleRole::Heading, "Was mache ich?"},
        {form_->inputs, TAccessibleRole::Grouping, "Eingabe"},
        {form_->input1, TAccessibleRole::Text, "Eingabe, Erste Zahl"},
        {form_->output2, TAccessibleRole::Text, "Ausgabe, Zweite Zahl"},
        {form_->next, TAccessibleRole::Button, "Weiter"},
        {form_->help, TAccessibleRole::Button, "Hilfe"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.control->Name());
        EXPECT_EQ(driver_->AccessibleRole(*row.control), row.role);
        EXPECT_EQ(driver_->AccessibleName(*row.control), row.name);
    }
}

TEST_F(Behaviour, ATextTooLongForItsFieldIsWholeInTheToolTip) {
    form_->output1->SetText("-2147483648");
    form_->output2->SetText("7");
    EXPECT_EQ(driver_->ShownText(*form_->output1), "-2147483648");
    // The caret at 0 keeps the start of the number, and with it the minus sign, in view.
    EXPECT_EQ(driver_->CaretPosition(*form_->output1), 0);
    EXPECT_EQ(driver_->ToolTip(*form_->output1), "-2147483648");
    // A text that fits gets no tooltip.
    EXPECT_EQ(driver_->ToolTip(*form_->output2), "");
}

// The strongest contrast among the coloured pixels of a control: its heading text or glyph,
// not the theme's grey text beside it.
double ColouredContrast(const std::vector<TColor::Rgb>& pixels, TColor::Rgb face) {
    // 1.0 is the ratio of a colour with itself and the lowest there is. A control without any
    // coloured pixel returns it and so fails a limit above 1.
    double strongest = 1.0;
    for (const TColor::Rgb pixel : pixels) {
        const int high = std::max({pixel.red, pixel.green, pixel.blue});
        const int low = std::min({pixel.red, pixel.green, pixel.blue});
        // The spread between the strongest and the weakest channel tells colour from grey: navy
        // (0, 0, 128) has 128 and is measured, while a theme text of (238, 238, 236) has 2 and is
        // skipped.
        if (high - low > 60) strongest = std::max(strongest, ContrastRatio(pixel, face));
    }
    return strongest;
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct Theme {
    const char* name;
    TColor::Rgb face;
    TColor::Rgb text;
};

// Not derived from Behaviour, whose SetUp creates the form at once: the theme must be set before
// the form exists.
class ThemedBehaviour : public ::testing::TestWithParam<Theme> {};

TEST_P(ThemedBehaviour, TheHeadingAndTheGlyphsReadOnTheFace) {
    // Declared before the form, so it is destroyed after it, in the same order as in Behaviour.
    const std::unique_ptr<BackendDriver> driver = MakeDriver();
    if (!driver->UseTheme(GetParam().face, GetParam().text)) {
        GTEST_SKIP() << "the backend cannot set the theme's colours";
    }
    Fixture form;
    driver->Show(form);
    const TColor::Rgb face = GetParam().face;
    // The heading is text and is held to the limit for text; on the buttons the coloured pixels
    // are the glyphs, which have the limit for graphics.
    EXPECT_GE(ColouredContrast(driver->Grab(*form.heading), face), kTextContrast);
    EXPECT_GE(ColouredContrast(driver->Grab(*form.next), face), kGraphicContrast);
    EXPECT_GE(ColouredContrast(driver->Grab(*form.help), face), kGraphicContrast);
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemedBehaviour,
                         ::testing::Values(Theme{"light", {239, 239, 239}, {0, 0, 0}},
                                           Theme{"dark", {53, 53, 53}, {238, 238, 236}},
                                           Theme{"white_on_black", {0, 0, 0}, {255, 255, 255}},
                                           Theme{"black_on_white", {255, 255, 255}, {0, 0, 0}}),
                         [](const ::testing::TestParamInfo<Theme>& theme) {
                             return std::string(theme.param.name);
                         });

// Shows an exception that escaped a handler, with a full stop added to its text. Whatever is not a
// std::exception has no text to read and is reported as "?". The pointer must hold an exception,
// as rethrowing an empty one is undefined.
void ReportInBox(std::exception_ptr escaped) {
    std::string message = "?";
    try {
        std::rethrow_exception(escaped);
    } catch (const std::exception& error) {
        message = std::string(error.what()) + ".";
    } catch (...) {
    }
    // Opened after the catch blocks, so the exception is no longer being handled while the box
    // runs its modal loop.
    TMessageForm box(TMsgDlgType::mtError, kTitle, message);
    box.ShowModal();
}

}  // namespace
}  // namespace tueftelmond

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The toolkit is told of the program's name only, so it does not try to read options meant for
    // the test run.
    int toolkitArguments = 1;
    // Must exist before the first test creates a form, and stays until the last test is done.
    tueftelmond::TApplication application(toolkitArguments, argv, tueftelmond::ReportInBox);
    application.SetTitle(tueftelmond::kTitle);
    return RUN_ALL_TESTS();
}
