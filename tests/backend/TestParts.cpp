#include "tests/backend/TestParts.hpp"

#include <algorithm>
#include <cctype>

#include "platform/NativeApplication.hpp"
#include "platform/NativeFactory.hpp"
#include "platform/TextCase.hpp"
#include "platform/ThemeColours.hpp"

namespace tueftelmond {
namespace test {
namespace {

TestWindow* WindowOf(NativeControl& parent) { return dynamic_cast<Placed&>(parent).Window(); }

class TestApplication : public NativeApplication {
public:
    void SetTitle(const std::string&) override {}
    void SetIcon(const TIcon&) override {}
    void SetApplicationId(const std::string&) override {}
    // The test drives every event itself.
    void Run() override {}
    void Quit() override {}
};

}  // namespace

void TestEdit::SetText(std::string_view text) {
    told.text = text;
    caret_ = anchor_ = 0;
}

void TestEdit::SelectAll() {
    anchor_ = 0;
    caret_ = static_cast<int>(told.text.size());
}

void TestEdit::Type(std::string_view text) {
    if (readOnly_) return;
    const auto from = static_cast<std::size_t>(std::min(anchor_, caret_));
    const auto to = static_cast<std::size_t>(std::max(anchor_, caret_));
    told.text.replace(from, to - from, text);
    caret_ = anchor_ = static_cast<int>(from + text.size());
    if (onEdited_) onEdited_();
}

void TestEdit::MoveCaret(int by) {
    caret_ = anchor_ = std::clamp(caret_ + by, 0, static_cast<int>(told.text.size()));
}

void TestButton::SetGlyph(const Glyph* drawn, TColor::Rgb colour) {
    glyph = drawn;
    glyphColour = colour;
}

void TestButton::Press() const {
    if (onPress_) onPress_();
}

TestWindow::TestWindow(TWindowKind made, NativeWindowEvents& events)
    : TestPart(this), kind(made), events_(events) {
    TestDesktop::Instance().windows.push_back(this);
}

TestWindow::~TestWindow() {
    TestDesktop& desktop = TestDesktop::Instance();
    std::erase(desktop.windows, this);
    if (desktop.active == this) desktop.active = nullptr;
}

TRect TestWindow::WorkArea() const { return TestDesktop::Instance().workArea; }

TRect TestWindow::OuterRect() const {
    const TSize outer = OuterSize();
    return {place.x, place.y, outer.width, outer.height};
}

void TestWindow::Show() {
    shown = true;
    Activate();
}

// The window system activates the owner again, or else the newest window still shown.
void TestWindow::Hide() {
    shown = false;
    TestDesktop& desktop = TestDesktop::Instance();
    if (desktop.active != this) return;
    desktop.active = nullptr;
    events_.Deactivated();
    for (auto at = desktop.windows.rbegin(); at != desktop.windows.rend(); ++at) {
        TestWindow* next = *at;
        if (next->shown && next->told.enabled && (owner == nullptr || owner == next)) {
            next->Activate();
            return;
        }
    }
}

bool TestWindow::Active() const { return TestDesktop::Instance().active == this; }

void TestWindow::RunModal() {
    modalEnded_ = false;
    if (TestDesktop::Instance().whileModal) TestDesktop::Instance().whileModal(*this);
    // A box nobody closed is closed as its close box would close it.
    if (!modalEnded_) events_.CloseRequested();
}

void TestWindow::Activate() {
    TestDesktop& desktop = TestDesktop::Instance();
    if (desktop.active == this) return;
    if (TestWindow* previous = desktop.active) previous->events_.Deactivated();
    desktop.active = this;
    events_.Activated();
}

TestDesktop& TestDesktop::Instance() {
    static TestDesktop desktop;
    return desktop;
}

}  // namespace test

using namespace test;

std::unique_ptr<NativeWindow> MakeNativeWindow(TWindowKind kind, NativeWindowEvents& events) {
    return std::make_unique<TestWindow>(kind, events);
}

std::unique_ptr<NativePanel> MakeNativePanel(NativeControl& parent) {
    return std::make_unique<TestPanel>(WindowOf(parent));
}

std::unique_ptr<NativeGroupBox> MakeNativeGroupBox(NativeControl& parent) {
    return std::make_unique<TestGroupBox>(WindowOf(parent));
}

std::unique_ptr<NativeControl> MakeNativeLabel(NativeControl& parent) {
    return std::make_unique<TestLabel>(WindowOf(parent));
}

std::unique_ptr<NativeEdit> MakeNativeEdit(NativeControl& parent) {
    return std::make_unique<TestEdit>(WindowOf(parent));
}

std::unique_ptr<NativeButton> MakeNativeButton(NativeControl& parent) {
    return std::make_unique<TestButton>(WindowOf(parent));
}

std::unique_ptr<NativeMessageText> MakeNativeMessageText(NativeControl& parent) {
    return std::make_unique<TestMessageText>(WindowOf(parent));
}

std::unique_ptr<NativeControl> MakeNativeBoxIcon(NativeControl& parent, TMsgDlgType) {
    return std::make_unique<TestLabel>(WindowOf(parent));
}

void CopyToClipboard(std::string_view text) { TestDesktop::Instance().clipboard = text; }

TColor::Rgb SystemRgb(TSystemColor color) {
    const TestDesktop& desktop = TestDesktop::Instance();
    return color == TSystemColor::BtnFace ? desktop.face : desktop.text;
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& character : lower) {
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    }
    return lower;
}

std::unique_ptr<NativeApplication> MakeNativeApplication(int&, char**) {
    return std::make_unique<TestApplication>();
}

std::string NativeExecutablePath() { return "/usr/bin/Verhalten"; }

}  // namespace tueftelmond
