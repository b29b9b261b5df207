#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/NativeButton.hpp"
#include "platform/NativeEdit.hpp"
#include "platform/NativeGroupBox.hpp"
#include "platform/NativeMessageText.hpp"
#include "platform/NativePanel.hpp"
#include "platform/NativeWindow.hpp"
#include "platform/NativeWindowEvents.hpp"

namespace tueftelmond::test {

class TestWindow;

// What a part was told last, for the test to read back.
struct Told {
    std::string componentName;
    TRect bounds;
    std::string text;
    std::optional<TFont> font;
    TColor::Rgb textColour{};
    std::optional<TColor::Rgb> background;
    bool visible = true;
    bool enabled = true;
    std::string toolTip;
    TAccessibleRole role = TAccessibleRole::Label;
    std::string name;
    std::string description;
};

// The window a part stands in.
class Placed {
public:
    explicit Placed(TestWindow* window) : window_(window) {}
    virtual ~Placed() = default;

    TestWindow* Window() const { return window_; }

    Told told;

protected:
    TestWindow* window_;
};

// Every part of the test backend: it records what it is told, and keeps its focus in its
// window. Text is 6 pixels a character wide (UTF-8 continuation bytes not counted).
template <class Interface>
class TestPart : public Interface, public Placed {
public:
    explicit TestPart(TestWindow* window) : Placed(window) {}

    void SetName(std::string_view name) override { told.componentName = name; }
    void SetBounds(const TRect& bounds) override { told.bounds = bounds; }
    void SetText(std::string_view text) override { told.text = text; }
    void SetFont(const TFont& font) override { told.font = font; }
    void SetColours(TColor::Rgb text, std::optional<TColor::Rgb> background) override {
        told.textColour = text;
        told.background = background;
    }
    void SetVisible(bool visible) override { told.visible = visible; }
    void SetEnabled(bool enabled) override { told.enabled = enabled; }
    void SetToolTip(std::string_view text) override { told.toolTip = text; }
    void SetAccessible(TAccessibleRole role, std::string_view name,
                       std::string_view description) override {
        told.role = role;
        told.name = name;
        told.description = description;
    }
    bool HasFocus() const override;
    bool CanFocus() const override { return told.visible && told.enabled; }
    void SetFocus() override;
    int TextWidth(std::string_view text) const override;
};

class TestEdit : public TestPart<NativeEdit> {
public:
    using TestPart::TestPart;

    void SetText(std::string_view text) override;
    std::string Text() const override { return told.text; }
    void SetReadOnly(bool readOnly) override { readOnly_ = readOnly; }
    void SelectAll() override;
    int TextRoom() const override { return told.bounds.width - 8; }
    void SetOnEdited(std::function<void()> handler) override { onEdited_ = std::move(handler); }

    // As the keyboard types: over the selection, at the caret; not in a read-only field.
    void Type(std::string_view text);
    void MoveCaret(int by);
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

    void SetGlyph(const Glyph* glyph, TColor::Rgb colour) override;
    void DrawAsDefault(bool isDefault) override { drawnAsDefault = isDefault; }
    TSize NaturalSize() const override { return {TextWidth(told.text) + 16, 26}; }
    void SetOnPress(std::function<void()> handler) override { onPress_ = std::move(handler); }
    void Press() const;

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
    void SetScrolls(bool shown) override { scrolls = shown; }
    int ScrollTop() const override { return scrollTop; }
    void ScrollTo(int top) override { scrollTop = top; }
    std::string SelectedText() const override { return selected; }
    void SetOnWheel(std::function<void(int)> handler) override { onWheel = std::move(handler); }

    bool scrolls = false;
    int scrollTop = 0;
    std::string selected;
    std::function<void(int)> onWheel;
};

class TestGroupBox : public TestPart<NativeGroupBox> {
public:
    using TestPart::TestPart;

    void Announce(std::string_view text) override { announced.emplace_back(text); }

    std::vector<std::string> announced;
};

using TestPanel = TestPart<NativePanel>;
using TestLabel = TestPart<NativeControl>;

class TestWindow : public TestPart<NativeWindow> {
public:
    TestWindow(TWindowKind made, NativeWindowEvents& events);
    ~TestWindow() override;

    void SetClientSize(TSize size) override { client = size; }
    TSize OuterSize() const override { return {client.width + 2, client.height + 25}; }
    TRect WorkArea() const override;
    TRect OuterRect() const override;
    void MoveTo(TPoint to) override { place = to; }
    void SetOwner(NativeWindow& over) override { owner = &over; }
    void Show() override;
    void Hide() override;
    bool Shown() const override { return shown; }
    bool Active() const override;
    void Restore() override { minimised = false; }
    void RunModal() override;
    void EndModal() override { modalEnded_ = true; }

    // The window system's side: the window comes to the front and is told so.
    void Activate();
    NativeWindowEvents& Events() const { return events_; }

    TWindowKind kind;
    TSize client;
    TPoint place;
    NativeWindow* owner = nullptr;
    NativeControl* focus = nullptr;
    bool shown = false;
    bool minimised = false;

private:
    NativeWindowEvents& events_;
    bool modalEnded_ = false;
};

// The desktop the parts live on: its theme, clipboard, work area and active window, and what
// runs while a box waits.
struct TestDesktop {
    TColor::Rgb face{240, 240, 240};
    TColor::Rgb text{0, 0, 0};
    TRect workArea{0, 0, 1280, 800};
    std::string clipboard;
    TestWindow* active = nullptr;
    std::vector<TestWindow*> windows;
    std::function<void(TestWindow& box)> whileModal;

    static TestDesktop& Instance();
};

template <class Interface>
bool TestPart<Interface>::HasFocus() const {
    return window_ != nullptr && window_->focus == this;
}

template <class Interface>
void TestPart<Interface>::SetFocus() {
    if (window_ != nullptr && CanFocus()) window_->focus = this;
}

template <class Interface>
int TestPart<Interface>::TextWidth(std::string_view text) const {
    int characters = 0;
    for (const char byte : text) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return 6 * characters;
}

}  // namespace tueftelmond::test
