/*
 * Stands in for native widgets with plain objects in memory. Setters called by the platform code
 * store their values in public fields that tests read, and tests act as the user by calling
 * methods such as Type and Press, which run the stored handlers. Focus is kept once per
 * TestWindow, and activation once for all windows in TestDesktop. There is no event loop, so
 * everything happens within the call that causes it.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/NativeFactory.hpp"
#include "tests/backend/TestDesktop.hpp"

namespace tueftelmond::test {

// Declared ahead because Placed holds a pointer to it, while TestWindow itself derives from Placed
// through TestPart.
class TestWindow;

// What a part was told last, for the test to read back, and the window it stands in.
class Placed {
public:
    explicit Placed(TestWindow* window) : window_(window) {}
    virtual ~Placed() = default;

    TestWindow* Window() const { return window_; }
    // Whether the part has its window's focus, and giving it to it.
    bool Holds(const NativeControl* part) const;
    // Const because only the window's focus pointer changes, not the part.
    void Give(NativeControl* part) const;

    TRect bounds;
    std::string shownText;
    TColor::Rgb textColour{};
    std::optional<TColor::Rgb> background;
    bool visible = true;
    bool enabled = true;
    std::string toolTip;
    TAccessibleRole role = TAccessibleRole::Label;
    std::string name;

protected:
    // Not owned; for a window's own part it points to the window itself.
    TestWindow* window_;
};

// Every part of the test backend: it records what the tests read back, and keeps its focus in
// its window. Text is 6 pixels a character wide (UTF-8 continuation bytes not counted).
template <class Interface>
class TestPart : public Interface, public Placed {
public:
    explicit TestPart(TestWindow* window) : Placed(window) {}

    void SetName(std::string_view) override {}
    void SetBounds(const TRect& given) override { bounds = given; }
    void SetText(std::string_view given) override { shownText = given; }
    void SetFont(const TFont&) override {}
    void SetColours(TColor::Rgb textGiven, std::optional<TColor::Rgb> backgroundGiven) override {
        textColour = textGiven;
        background = backgroundGiven;
    }
    void SetVisible(bool shown) override { visible = shown; }
    void SetEnabled(bool takesInput) override { enabled = takesInput; }
    void SetToolTip(std::string_view tip) override { toolTip = tip; }
    void SetAccessible(TAccessibleRole spokenAs, std::string_view named,
                       std::string_view) override {
        role = spokenAs;
        name = named;
    }
    bool HasFocus() const override { return Holds(this); }
    // Looks at the part's own flags only, not at those of the part or window around it.
    bool CanFocus() const override { return visible && enabled; }
    void SetFocus() override {
        // A hidden or disabled part leaves the focus where it was.
        if (CanFocus()) Give(this);
    }
    int TextWidth(std::string_view text) const override {
        return 6 * static_cast<int>(std::ranges::count_if(text, [](char byte) {
                   // Continuation bytes have the form 10xxxxxx, so masking with 0xC0 gives 0x80.
                   // "ä" is C3 A4: C3 counts, A4 does not, and the width is 6.
                   return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
               }));
    }
};

class TestEdit : public TestPart<NativeEdit> {
public:
    using TestPart::TestPart;

    // Puts the caret at the start and drops the selection. Unlike Type, it does not run the edited
    // handler, so text set by the program is not taken for typing.
    void SetText(std::string_view given) override {
        shownText = given;
        caret_ = anchor_ = 0;
    }
    std::string Text() const override { return shownText; }
    void SetReadOnly(bool readOnly) override { readOnly_ = readOnly; }
    void SelectAll() override {
        // Anchor at the start and caret at the end, so the next Type replaces the whole text.
        anchor_ = 0;
        caret_ = static_cast<int>(shownText.size());
    }
    // A field 100 wide has room for 92 pixels of text, which is 15 characters at 6 each.
    int TextRoom() const override { return bounds.width - 8; }
    void SetOnEdited(std::function<void()> handler) override { onEdited_ = std::move(handler); }

    // As the keyboard types: over the selection, at the caret; not in a read-only field.
    void Type(std::string_view text);
    void MoveCaret(int by) {
        // Collapses any selection and stays within the text: caret 2 moved by 5 in a text of 4
        // bytes ends at 4. The step is in bytes, so one step does not cross a whole "ä".
        caret_ = anchor_ = std::clamp(caret_ + by, 0, static_cast<int>(shownText.size()));
    }
    int Caret() const { return caret_; }

private:
    std::function<void()> onEdited_;
    bool readOnly_ = false;
    int caret_ = 0;
    int anchor_ = 0;
};

class TestButton : public TestPart<NativeButton> {
public:
    using TestPart::TestPart;

    void SetGlyph(const Glyph* drawn, TColor::Rgb colour) override {
        // Only the pointer is kept, so the glyph must live as long as a test may look at it.
        glyph = drawn;
        glyphColour = colour;
    }
    void DrawAsDefault(bool isDefault) override { drawnAsDefault = isDefault; }
    // "OK" gives 2 * 6 + 16 = 28 wide; the height is always 26.
    TSize NaturalSize() const override { return {TextWidth(shownText) + 16, 26}; }
    void SetOnPress(std::function<void()> handler) override { onPress_ = std::move(handler); }
    // Runs the handler directly, without looking at visible or enabled.
    void Press() const {
        if (onPress_) onPress_();
    }

    const Glyph* glyph = nullptr;
    TColor::Rgb glyphColour{};
    bool drawnAsDefault = false;

private:
    std::function<void()> onPress_;
};

class TestMessageText : public TestPart<NativeMessageText> {
public:
    using TestPart::TestPart;

    int LineHeight() const override { return 15; }
    int ScrollBarWidth() const override { return 17; }
    void SetScrolls(bool) override {}
    int ScrollTop() const override { return scrollTop; }
    // Stores the value as given, with no clamping to the length of the text.
    void ScrollTo(int top) override { scrollTop = top; }
    std::string SelectedText() const override { return selected; }
    void SetOnWheel(std::function<void(int)> handler) override { onWheel = std::move(handler); }

    int scrollTop = 0;
    std::string selected;
    // Public, so that a test can turn the wheel by calling it.
    std::function<void(int)> onWheel;
};

// There is no screen reader to hear announcements.
class TestGroupBox : public TestPart<NativeGroupBox> {
public:
    using TestPart::TestPart;

    void Announce(std::string_view) override {}
};

using TestPanel = TestPart<NativePanel>;
using TestLabel = TestPart<NativeControl>;

class TestWindow : public TestPart<NativeWindow> {
public:
    // The window passes itself as the window it stands in, so parts made directly in it find it
    // the same way as nested ones. At this point the pointer is only stored, as the object is
    // still being built. Joining the list here keeps it in order of creation, which HandOverFrom
    // relies on to find the newest.
    explicit TestWindow(NativeWindowEvents& events) : TestPart(this), events_(events) {
        TestDesktop::Instance().windows.push_back(this);
    }
    // Takes the window off the desktop without sending Deactivated or activating another.
    ~TestWindow() override { TestDesktop::Instance().Forget(*this); }

    void SetClientSize(TSize size) override { client = size; }
    // A fixed frame: a client area of 200 by 100 gives 202 by 125 outside.
    TSize OuterSize() const override { return {client.width + 2, client.height + 25}; }
    TRect WorkArea() const override { return TestDesktop::Instance().workArea; }
    TRect OuterRect() const override {
        return {place.x, place.y, OuterSize().width, OuterSize().height};
    }
    void MoveTo(TPoint to) override { place = to; }
    void SetOwner(NativeWindow& over) override { owner = &over; }
    void Show() override {
        // Set before Activate, so handlers called from there already find the window shown.
        shown = true;
        TestDesktop::Instance().Activate(*this);
    }
    void Hide() override {
        // Has to come before the handover, which skips windows that are not shown; otherwise this
        // window could be picked again.
        shown = false;
        TestDesktop::Instance().HandOverFrom(*this);
    }
    bool Shown() const override { return shown; }
    bool Active() const override { return TestDesktop::Instance().active == this; }
    void Restore() override { minimised = false; }
    // A box nobody closed is closed as its close box would close it.
    void RunModal() override {
        // Reset for each run, so that an earlier EndModal does not count for this one.
        modalEnded_ = false;
        // Takes the place of the event loop: the test acts on the box in here, and the run is over
        // when it returns.
        if (TestDesktop::Instance().whileModal) TestDesktop::Instance().whileModal(*this);
        if (!modalEnded_) events_.CloseRequested();
    }
    // Only sets the flag; RunModal reads it once whileModal has returned.
    void EndModal() override { modalEnded_ = true; }

    NativeWindowEvents& Events() const { return events_; }

    TSize client;
    TPoint place;
    // Not owned. When this window hides, only its owner, if set, may take over the activation.
    NativeWindow* owner = nullptr;
    NativeControl* focus = nullptr;
    bool shown = false;
    bool minimised = false;

private:
    // Held by reference, so the receiver of the events must outlive the window.
    NativeWindowEvents& events_;
    bool modalEnded_ = false;
};

}  // namespace tueftelmond::test
