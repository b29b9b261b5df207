/*
 * Checks the rules for captions, colours, message boxes and tool tips as plain functions, without
 * opening a window. Most tests run a table of rows through one function and name the row in a
 * trace, so a failed expectation can be placed although the loop goes on. Measurements that would
 * come from a font are replaced by simple arithmetic, one pixel a byte for wrapping and seven for
 * the box layout, so the expected sizes can be worked out by hand. The tests share no state and
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Accelerator.hpp"
#include "platform/Centring.hpp"
#include "platform/Contrast.hpp"
#include "platform/MessageBoxKeys.hpp"
#include "platform/MessageBoxLayout.hpp"
#include "platform/MessageText.hpp"
#include "platform/TEdit.hpp"
#include "platform/ThemeColours.hpp"

namespace tueftelmond {
namespace {

// An accelerator of 0 means that no key presses the control. The index counts bytes in the text as
// shown, not in the caption: "A&&B &c" is shown as "A&B c", where the marked c is at 4. A mark can
// have an index and yet no key, as "&-" does, so the two results have to be checked separately.
TEST(Accelerator, MarkedLetterShownWithoutItsAmpersand) {
    struct Row {
        const char* caption;
        char accelerator;
        const char* shown;
        std::size_t index;
    };
    const std::vector<Row> rows = {
        {"&Information", 'I', "Information", 0},
        {"Los geht's!", 0, "Los geht's!", std::string::npos},
        {"Sp&eichern", 'E', "Speichern", 2},
        {"&9 Punkte", '9', "9 Punkte", 0},
        // "&&" stands for one ampersand and marks nothing.
        {"A&&B", 0, "A&B", std::string::npos},
        {"A&&B &c", 'C', "A&B c", 4},
        // Only the first mark counts; a lone trailing ampersand is shown.
        {"&a&b", 'A', "ab", 0},
        {"Ende&", 0, "Ende&", std::string::npos},
        // A mark on what is no ASCII letter or digit is shown but presses nothing.
        {"&\xC3\xBC", 0, "\xC3\xBC", 0},
        {"&-", 0, "-", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        EXPECT_EQ(AcceleratorOf(row.caption), row.accelerator);
        EXPECT_EQ(WithoutAccelerator(row.caption), row.shown);
        EXPECT_EQ(AcceleratorIndex(row.caption), row.index);
    }
}

TEST(Centring, MiddleOfTheWorkAreaNeverAboveOrLeftOfIt) {
    // The spare room is halved: (1024 - 480) / 2 = 272 and (768 - 240) / 2 = 264. The next case
    // adds the work area's own corner: 100 + 300 = 400 and 30 + 200 = 230.
    EXPECT_EQ(CentredIn({0, 0, 1024, 768}, {480, 240}), (TPoint{272, 264}));
    // A work area that does not start at the origin, under a panel say.
    EXPECT_EQ(CentredIn({100, 30, 1000, 700}, {400, 300}), (TPoint{400, 230}));
    // Larger than the work area: pinned to its top-left corner.
    EXPECT_EQ(CentredIn({10, 20, 300, 200}, {480, 240}), (TPoint{10, 20}));
}

TEST(Contrast, RatiosAsTheGuidelinesMeasureThem) {
    // White on black is (1 + 0.05) / (0 + 0.05) = 21, the largest ratio there is. Swapping the
    // colours must not change it, and a colour on itself gives 1.
    EXPECT_DOUBLE_EQ(ContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio({255, 255, 255}, {0, 0, 0}), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio({119, 119, 119}, {119, 119, 119}), 1.0);
    EXPECT_NEAR(ContrastRatio({0, 0, 128}, {239, 239, 239}), 13.92, 0.01);
}

// Against black, a grey's ratio is its relative luminance plus 0.05, over 0.05: sRGB's curve
// for every value a channel can take, to the last bits of a double.
TEST(Contrast, EveryGreyAsBrightAsSrgbsCurveSays) {
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
    // end.
    for (int value = 0; value < 256; ++value) {
        SCOPED_TRACE(value);
        const double channel = value / 255.0;
        // The curve is straight for dark values and a power above them: 10 / 255 = 0.039 takes the
        // first branch, 11 / 255 = 0.043 the second. With three equal channels the weights for
        // red, green and blue add up to 1, so the luminance is this one value.
        const double luminance =
            channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        const auto grey = static_cast<std::uint8_t>(value);
        const double expected = (luminance + 0.05) / 0.05;
        // The tolerance grows with the expected ratio, which runs from 1 to 21, so it is equally
        // strict for dark and light greys.
        EXPECT_NEAR(ContrastRatio({grey, grey, grey}, {0, 0, 0}), expected, expected * 1e-14);
    }
}

TEST(Contrast, AFixedColourGivesWayOnlyWhereItWouldNotRead) {
    struct Row {
        const char* face;
        TColor::Rgb background;
    };
    // Includes navy as its own background, where the ratio is 1 and the colour has to give way,
    // and a mid grey, which leaves the least room for contrast on either side.
    const std::vector<Row> rows = {
        {"light grey", {239, 239, 239}},
        {"Adwaita dark", {53, 53, 53}},
        {"black", {0, 0, 0}},
        {"white", {255, 255, 255}},
        {"navy itself", {0, 0, 128}},
        {"mid grey", {128, 128, 128}},
    };
    const TColor::Rgb navy{0, 0, 128};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.face);
        const TColor::Rgb text = TextColourOn(navy, row.background);
        EXPECT_GE(ContrastRatio(text, row.background), kTextContrast);
        // Where navy already reads well enough it must come back unchanged. Elsewhere the required
        // contrast is the condition, not a particular replacement colour.
        if (ContrastRatio(navy, row.background) >= kTextContrast) {
            EXPECT_EQ(text, navy);
        }
        for (const TBitBtnKind kind : {TBitBtnKind::bkOK, TBitBtnKind::bkHelp}) {
            EXPECT_GE(ContrastRatio(GlyphColourOn(kind, row.background), row.background),
                      kTextContrast);
        }
    }
    // Lighter on a dark face, and still blue: the hue stays.
    const TColor::Rgb onDark = TextColourOn(navy, {53, 53, 53});
    EXPECT_GT(onDark.blue, onDark.red);
    EXPECT_GT(onDark.blue, 128);
    // The two glyphs have to stay distinct after being adjusted for contrast, so their colours may
    // not fall together on a light face.
    EXPECT_NE(GlyphColourOn(TBitBtnKind::bkOK, {239, 239, 239}),
              GlyphColourOn(TBitBtnKind::bkHelp, {239, 239, 239}));
}

TEST(MessageText, EveryLineBreakBecomesALineFeed) {
    EXPECT_EQ(WithLineFeeds("eins\rzwei\r\ndrei\nvier"), "eins\nzwei\ndrei\nvier");
    // Three breaks: a lone carriage return, then a carriage return and line feed taken as one,
    // then a lone line feed. Replacing the characters one by one would give four.
    EXPECT_EQ(WithLineFeeds("\r\r\n\n"), "\n\n\n");
    EXPECT_EQ(WithLineFeeds("Ende\r"), "Ende\n");
    EXPECT_EQ(WithLineFeeds(""), "");
}

// One pixel a byte, so that the widths are easy to follow.
int BytesWide(std::string_view text) { return static_cast<int>(text.size()); }

TEST(MessageText, WrapsAtSpacesAndInsideAWordOnlyWhereTheWordAloneIsTooWide) {
    struct Row {
        const char* name;
        const char* message;
        int width;
        std::vector<std::string> lines;
    };
    // Widths are counted in bytes, and a line may fill its width exactly: "eins zwei" is 9. The
    // space at which a line is broken disappears. In the row with width 5 the long word starts a
    // line of its own, gives "12345" and "67890", and its rest "12" is joined by " cd" to make
    // exactly 5.
    const std::vector<Row> rows = {
        {"a line that fits stays whole", "eins zwei", 9, {"eins zwei"}},
        {"at the last space that fits", "eins zwei drei", 9, {"eins zwei", "drei"}},
        {"a word never split when it fits a line of its own",
         "ab Donaudampfschiff",
         17,
         {"ab", "Donaudampfschiff"}},
        {"a word wider than the line is split, its rest goes on",
         "ab 123456789012 cd",
         5,
         {"ab", "12345", "67890", "12 cd"}},
        {"line feeds end lines, empty lines stay", "eins\n\nzwei", 20, {"eins", "", "zwei"}},
        {"the message ends with a line feed", "eins\n", 20, {"eins", ""}},
        {"nothing to wrap", "", 20, {""}},
        {"even a line too narrow for one character takes one", "abc", 0, {"a", "b", "c"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(WrappedLines(row.message, row.width, BytesWide), row.lines);
    }
}

TEST(MessageText, ACharacterIsNeverCutInTwo) {
    // In UTF-8 each of these letters is two bytes, which BytesWide() counts as two pixels. One
    // letter therefore fills the line, and the break has to fall between letters.
    EXPECT_EQ(WrappedLines("äöü", 2, BytesWide), (std::vector<std::string>{"ä", "ö", "ü"}));
}

TEST(MessageBoxKeys, EnterAndEscapeCloseCtrlCCopies) {
    struct Row {
        const char* name;
        TKeyEvent key;
        TMessageBoxAction action;
    };
    // The three flags are Shift, Ctrl and Alt, in that order. Shift changes nothing for Enter or
    // Ctrl+C, whereas Ctrl with Enter and Alt with Ctrl+C turn them into keys the box doesn't act
    // on itself. ToControl is the answer for those and for the rest.
    const std::vector<Row> rows = {
        {"Enter", {TKey::Enter, 0, {}}, TMessageBoxAction::Close},
        {"Shift+Enter", {TKey::Enter, 0, {true, false, false}}, TMessageBoxAction::Close},
        {"Ctrl+Enter", {TKey::Enter, 0, {false, true, false}}, TMessageBoxAction::ToControl},
        {"Escape", {TKey::Escape, 0, {}}, TMessageBoxAction::Close},
        {"Ctrl+C", {TKey::Other, 'C', {false, true, false}}, TMessageBoxAction::Copy},
        {"Ctrl+Shift+C", {TKey::Other, 'C', {true, true, false}}, TMessageBoxAction::Copy},
        {"C alone", {TKey::Other, 'C', {}}, TMessageBoxAction::ToControl},
        {"Ctrl+Alt+C", {TKey::Other, 'C', {false, true, true}}, TMessageBoxAction::ToControl},
        {"Tab", {TKey::Tab, 0, {}}, TMessageBoxAction::ToControl},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MessageBoxKeys::Handle(row.key), row.action);
    }
}

TEST(MessageBoxKeys, TabGoesRoundTheBoxAndNeverLeavesIt) {
    constexpr TShiftState kShift{true, false, false};
    // An empty value serves two purposes in the table: as the focus it means that no part has it,
    // and as the target that there is no part to go to or the key isn't Tab.
    const std::optional<std::size_t> none;
    struct Row {
        const char* name;
        TKeyEvent key;
        std::size_t parts;
        std::optional<std::size_t> focused;
        std::optional<std::size_t> target;
    };
    // Steps wrap at both ends: from part 1 of 2 Tab goes to 0, and from part 0 of 3 Shift+Tab goes
    // to 2. Ctrl+Tab and Alt+Tab give back the part already focused, which differs from the empty
    // result for keys that are no step at all.
    const std::vector<Row> rows = {
        {"Tab to the next part", {TKey::Tab, 0, {}}, 2, 0, 1},
        {"Tab wraps from the last part", {TKey::Tab, 0, {}}, 2, 1, 0},
        {"Shift+Tab to the previous part", {TKey::Tab, 0, kShift}, 3, 2, 1},
        {"Shift+Tab wraps from the first part", {TKey::Tab, 0, kShift}, 3, 0, 2},
        {"Tab stays on the only part", {TKey::Tab, 0, {}}, 1, 0, 0},
        {"Shift+Tab stays on the only part", {TKey::Tab, 0, kShift}, 1, 0, 0},
        // The focus on the box itself, or on a part that Tab passes by.
        {"Tab from none to the first part", {TKey::Tab, 0, {}}, 2, none, 0},
        {"Shift+Tab from none to the last part", {TKey::Tab, 0, kShift}, 2, none, 1},
        {"a part out of range counts as none", {TKey::Tab, 0, {}}, 2, 5, 0},
        // Held Ctrl or Alt: nothing moves, and the focus is not handed out of the box either.
        {"Ctrl+Tab moves nothing", {TKey::Tab, 0, {false, true, false}}, 2, 0, 0},
        {"Alt+Tab moves nothing", {TKey::Tab, 0, {false, false, true}}, 2, 1, 1},
        {"Alt+Tab from none", {TKey::Tab, 0, {false, false, true}}, 2, none, none},
        {"a box with no parts", {TKey::Tab, 0, {}}, 0, none, none},
        {"Enter is no step", {TKey::Enter, 0, {}}, 2, 0, none},
        {"an arrow is no step", {TKey::Right, 0, {}}, 2, 0, none},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MessageBoxKeys::TabTarget(row.key, row.parts, row.focused), row.target);
    }
}

// Every character 7 pixels wide and every line 15 high, wrapped anywhere.
TMessageMetrics FixedMetrics(const std::string& message) {
    TMessageMetrics metrics;
    metrics.lineWidth = [](std::string_view line) { return static_cast<int>(line.size()) * 7; };
    // Captures the message by value, so the metrics stay usable after the caller's string is gone.
    metrics.wrappedHeight = [message](int width) {
        // At least one character a line, so a width under 7 neither divides by zero below nor
        // loops without progress.
        const auto perLine = static_cast<std::size_t>(std::max(1, width / 7));
        int lines = 0;
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = message.find('\n', start);
            const std::size_t length = (end == std::string::npos ? message.size() : end) - start;
            // Rounds up: at width 70 a line holds 10, and 25 characters take (25 + 9) / 10 = 3
            // lines, or 45 pixels. The minimum of 1 gives an empty line its height too.
            lines += std::max<int>(1, static_cast<int>((length + perLine - 1) / perLine));
            // Ends at the last piece, the one without a line feed after it. A message ending in a
            // line feed therefore counts one more, empty line.
            if (end == std::string::npos) return lines * 15;
            start = end + 1;
        }
    };
    metrics.lineHeight = 15;
    metrics.scrollBarWidth = 16;
    metrics.button = {75, 30};
    return metrics;
}

TEST(MessageBoxLayout, AShortMessageOnOneLineBesideTheIcon) {
    const std::string message = "'x' ist kein gültiger Integerwert.";
    const TMessageBoxGeometry box =
        LayOutMessageBox(message, FixedMetrics(message), {0, 0, 1024, 768}, 1.0);
    EXPECT_FALSE(box.scrolls);
    EXPECT_EQ(box.icon, (TRect{11, 11, 32, 32}));
    // The message is 35 bytes, as the ü takes two: 35 x 7 + 4 = 249. That is well under half the
    // work area's width, so the text stays on one line.
    EXPECT_EQ(box.text.width, static_cast<int>(message.size()) * 7 + 4);
    EXPECT_EQ(box.text.height, 15);
    // The margin of 11, the icon's 32 and a gap of 12 put the text at 55. With its width of 249
    // and the right margin of 11, the client area is 315 wide and the button starts at (315 - 88)
    // / 2 = 113.
    EXPECT_EQ(box.text.left, 11 + 32 + 12);
    // The button row: at least 88 wide, centred below the taller of icon and text.
    EXPECT_EQ(box.button.width, 88);
    EXPECT_EQ(box.button.top, 11 + 32 + 12);
    EXPECT_EQ(box.button.left, (box.client.width - 88) / 2);
    EXPECT_EQ(box.client.height, box.button.top + 30 + 11);
    EXPECT_EQ(box.client.width, box.text.left + box.text.width + 11);
}

TEST(MessageBoxLayout, HugeMessagesStayOnTheScreenAndScroll) {
    struct Row {
        const char* name;
        std::string message;
        bool scrolls;
    };
    // The first two rows are too tall in different ways, by wrapping and by line feeds. The third
    // comes to 11 x 15 = 165 pixels and must not scroll.
    const std::vector<Row> rows = {
        {"one word of 30,000 letters", std::string(30000, 'x'), true},
        {"2,000 short lines",
         [] {
             std::string lines;
             for (int line = 0; line < 2000; ++line) lines += "Zeile\n";
             return lines;
         }(),
         true},
        {"eleven lines", std::string(10, '\n') + "Kontakt", false},
    };
    const TRect work{0, 0, 1024, 768};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TMessageBoxGeometry box =
            LayOutMessageBox(row.message, FixedMetrics(row.message), work, 1.0);
        EXPECT_EQ(box.scrolls, row.scrolls);
        // The text may take three fifths of the height, 460 of 768 pixels, and half the width, 512
        // of 1024. The scroll bar's 16 pixels are added to that width, not taken from the text.
        EXPECT_LE(box.text.height, work.height * 3 / 5);
        EXPECT_LE(box.text.width, work.width / 2 + (row.scrolls ? 16 : 0));
        EXPECT_LE(box.client.height, work.height);
        EXPECT_LE(box.client.width, work.width);
    }
}

TEST(MessageBoxLayout, ScaledForTheDensity) {
    const std::string message = "kurz";
    TMessageMetrics metrics = FixedMetrics(message);
    // The button's size is passed in already measured for the density, while the fixed distances
    // are multiplied by 2. Were it scaled again, its width would be 300; as it is, 150 lies below
    // the doubled minimum of 2 x 88 = 176, which wins.
    metrics.button = {150, 60};
    const TMessageBoxGeometry box = LayOutMessageBox(message, metrics, {0, 0, 2048, 1536}, 2.0);
    EXPECT_EQ(box.icon, (TRect{22, 22, 64, 64}));
    EXPECT_EQ(box.button.width, 176);
    EXPECT_EQ(box.text.left, 22 + 64 + 24);
}

TEST(EditToolTip, TheWholeTextOnlyWhenItDoesNotFit) {
    // The numbers are the text's width and the room for it. A text exactly as wide as the room
    // still fits and gets no tool tip, as the third case shows with 40 in 40.
    EXPECT_EQ(TEdit::ToolTipFor("-2147483648", 80, 40), "-2147483648");
    EXPECT_EQ(TEdit::ToolTipFor("12", 14, 40), "");
    EXPECT_EQ(TEdit::ToolTipFor("1234", 40, 40), "");
    EXPECT_EQ(TEdit::ToolTipFor("", 0, 40), "");
}

}  // namespace
}  // namespace tueftelmond
