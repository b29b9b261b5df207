/*
 * Builds the parts of the test backend behind the factory functions that the platform code calls.
 * Each part made inside another takes over that part's TestWindow, so a whole form shares one
 * focus. Clipboard and system colours come from the shared TestDesktop, where a test can set and
 * read them.
 */
#include "tests/backend/TestParts.hpp"

#include <algorithm>
#include <cctype>

#include "platform/NativeApplication.hpp"
#include "platform/TextCase.hpp"
#include "platform/ThemeColours.hpp"

namespace tueftelmond {

using std::unique_ptr;

namespace test {
namespace {

// A part made in the window of the part it is made in.
template <class Part>
std::unique_ptr<Part> Made(NativeControl& in) {
    // The reference cast throws std::bad_cast if the given control is not one of this backend's
    // parts.
    return std::make_unique<Part>(dynamic_cast<Placed&>(in).Window());
}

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

// Positions are byte offsets, and the anchor may lie on either side of the caret. With "abcd",
// anchor 3 and caret 1, typing "X" gives "aXd" and caret 2. The handler runs last, so it sees the
// new text and caret.
void TestEdit::Type(std::string_view text) {
    if (readOnly_) return;
    const auto from = static_cast<std::size_t>(std::min(anchor_, caret_));
    const auto to = static_cast<std::size_t>(std::max(anchor_, caret_));
    shownText.replace(from, to - from, text);
    caret_ = anchor_ = static_cast<int>(from + text.size());
    if (onEdited_) onEdited_();
}

bool Placed::Holds(const NativeControl* part) const { return window_->focus == part; }

void Placed::Give(NativeControl* part) const { window_->focus = part; }

}  // namespace test

using namespace test;

unique_ptr<NativeWindow> MakeNativeWindow(TWindowKind, NativeWindowEvents& events) {
    return std::make_unique<TestWindow>(events);
}

unique_ptr<NativePanel> MakeNativePanel(NativeControl& in) { return Made<TestPanel>(in); }

unique_ptr<NativeGroupBox> MakeNativeGroupBox(NativeControl& in) { return Made<TestGroupBox>(in); }

unique_ptr<NativeControl> MakeNativeLabel(NativeControl& in) { return Made<TestLabel>(in); }

unique_ptr<NativeEdit> MakeNativeEdit(NativeControl& in) { return Made<TestEdit>(in); }

unique_ptr<NativeButton> MakeNativeButton(NativeControl& in) { return Made<TestButton>(in); }

unique_ptr<NativeMessageText> MakeNativeMessageText(NativeControl& in) {
    return Made<TestMessageText>(in);
}

// A label stands in for the icon, whatever the message type.
unique_ptr<NativeControl> MakeNativeBoxIcon(NativeControl& in, TMsgDlgType) {
    return Made<TestLabel>(in);
}

void CopyToClipboard(std::string_view text) { TestDesktop::Instance().clipboard = text; }

TColor::Rgb SystemRgb(TSystemColor color) {
    const TestDesktop& desktop = TestDesktop::Instance();
    // Any colour other than BtnFace is answered with the desktop's text colour.
    return color == TSystemColor::BtnFace ? desktop.face : desktop.text;
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    // Works byte by byte; the unsigned char parameter keeps bytes above 127 within the range
    // std::tolower accepts. In the C locale only A to Z change, so UTF-8 letters such as "Ä" stay
    // as they are.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

unique_ptr<NativeApplication> MakeNativeApplication(int&, char**) {
    return std::make_unique<TestApplication>();
}

std::string NativeExecutablePath() { return "/usr/bin/Verhalten"; }

}  // namespace tueftelmond
