/*
 * Runs a modal message box: it builds a native window with an icon, a text and an OK button, and
 * holds its caller in ShowModal until the box is closed. Button, key and window requests all end
 * in Close, which ends the modal loop; ShowModal then gives input and focus back. LayOut wraps the
 * message and records the two heights that ScrollBy clamps by, so it must run before any
 * scrolling. Keys are offered to MessageBoxKeys first, then to Tab and Scroll, and what is left
 * goes to the focused control.
 */
#include "platform/TMessageForm.hpp"

#include <algorithm>

#include "platform/Centring.hpp"
#include "platform/DialogKeys.hpp"
#include "platform/MessageBoxKeys.hpp"
#include "platform/MessageBoxLayout.hpp"
#include "platform/MessageText.hpp"
#include "platform/NarrowLayout.hpp"
#include "platform/NativeFactory.hpp"
#include "platform/TApplication.hpp"
#include "platform/TForm.hpp"
#include "platform/ThemeColours.hpp"

namespace tueftelmond {
namespace {

// The boxes in the order they were opened. ShowModal enters its box before the modal loop and
// takes it out after, so a box is listed only while it is being waited for.
std::vector<TMessageForm*>& Open() {
    static std::vector<TMessageForm*> boxes;
    return boxes;
}

// The form the box stands over: the active one, else the one with the focus, else the main
// form; none when the program shows no form.
TForm* OwnerForm() {
    const std::vector<TForm*>& forms = TForm::Forms();
    for (TForm* form : forms) {
        if (form->Visible() && form->Active()) return form;
    }
    // No form need be active, as when another program's window is in front.
    for (TForm* form : forms) {
        if (form->Visible() && DialogKeys::FocusedControl(*form) != nullptr) return form;
    }
    const TApplication* application = TApplication::Instance();
    TForm* main = application != nullptr ? application->MainForm() : nullptr;
    return main != nullptr && main->Visible() ? main : nullptr;
}

// Line feeds go between the lines only; one after the last would add an empty line to the text.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (at > 0) text += '\n';
        text += lines[at];
    }
    return text;
}

}  // namespace

// The icon, the text and the button are made inside *window_, so the window has to exist before
// them.
TMessageForm::TMessageForm(TMsgDlgType type, std::string caption, std::string message)
    : type_(type),
      caption_(std::move(caption)),
      message_(WithLineFeeds(message)),
      window_(MakeNativeWindow(TWindowKind::Box, *this)),
      icon_(MakeNativeBoxIcon(*window_, type)),
      text_(MakeNativeMessageText(*window_)),
      ok_(MakeNativeButton(*window_)) {
    window_->SetText(caption_);
    ok_->SetText(kOkCaption);
    ok_->SetOnPress([this] { Close(); });
    // A positive notch count moves the text towards its start, a negative one towards its end.
    text_->SetOnWheel(
        [this](int notches) { ScrollBy(-notches * kWheelLines * text_->LineHeight()); });
    Describe();
    DrawColours();
}

// The parts go before their window.
TMessageForm::~TMessageForm() {
    ok_.reset();
    text_.reset();
    icon_.reset();
}

TMsgDlgType TMessageForm::Type() const { return type_; }

const std::string& TMessageForm::Caption() const { return caption_; }

const std::string& TMessageForm::Message() const { return message_; }

const std::vector<TMessageForm*>& TMessageForm::OpenBoxes() { return Open(); }

// Every other window of the program refuses input while the box is open; they take it again
// before the box goes, so that the window system hands the activation back to the owner.
void TMessageForm::ShowModal() {
    TForm* owner = OwnerForm();
    // Read before the forms are disabled and the box takes the focus, after which the owner may no
    // longer have a focused control to find.
    TControl* focus = owner != nullptr ? DialogKeys::FocusedControl(*owner) : nullptr;
    if (owner != nullptr) window_->SetOwner(owner->Window());
    std::vector<TForm*> disabled;
    for (TForm* form : TForm::Forms()) {
        if (!form->Visible()) continue;
        form->Window().SetEnabled(false);
        // Hidden forms are left alone, and only the forms noted here are enabled again after the
        // loop.
        disabled.push_back(form);
    }
    LayOut();
    window_->MoveTo(CentredIn(window_->WorkArea(), window_->OuterSize()));
    // Must be set before the loop runs, because Close ignores a box that is not open.
    open_ = true;
    Open().push_back(this);
    window_->Show();
    ok_->SetFocus();
    // Holds the caller until Close ends the loop through EndModal.
    window_->RunModal();
    std::erase(Open(), this);
    for (TForm* form : disabled) form->Window().SetEnabled(true);
    window_->Hide();
    if (owner != nullptr && focus != nullptr) {
        // Stored in the owner rather than focused directly, so that RestoreFocus checks that the
        // control can still take the focus, and a later Activated gives it to the same control.
        owner->focusToRestore_ = focus;
        owner->RestoreFocus();
    }
}

// Only mtError is an alert; every other type is a plain dialog. IconMeaningOf draws the same line.
TMessageRole TMessageForm::RoleOf(TMsgDlgType type) {
    return type == TMsgDlgType::mtError ? TMessageRole::Alert : TMessageRole::Dialog;
}

std::string TMessageForm::IconMeaningOf(TMsgDlgType type) {
    return type == TMsgDlgType::mtError ? "Fehler" : "Information";
}

// For mtError and the message "Zahl fehlt" this gives "Fehler: Zahl fehlt".
std::string TMessageForm::DescriptionOf(TMsgDlgType type, std::string_view message) {
    return IconMeaningOf(type) + ": " + std::string(message);
}

void TMessageForm::Describe() {
    const TAccessibleRole role =
        RoleOf(type_) == TMessageRole::Alert ? TAccessibleRole::Alert : TAccessibleRole::Dialog;
    window_->SetAccessible(role, caption_, DescriptionOf(type_, message_));
    icon_->SetAccessible(TAccessibleRole::Icon, IconMeaningOf(type_), "");
    text_->SetAccessible(TAccessibleRole::Message, message_, "");
    ok_->SetAccessible(TAccessibleRole::Button, kOkCaption, "");
}

void TMessageForm::DrawColours() {
    const TColor::Rgb face = SystemRgb(TSystemColor::BtnFace);
    const TColor::Rgb text = SystemRgb(TSystemColor::WindowText);
    window_->SetColours(text, face);
    text_->SetColours(text, face);
    ok_->SetColours(text, std::nullopt);
    // The box has a single button, so it carries the default frame wherever the focus is.
    ok_->DrawAsDefault(true);
}

// Lines as the layer wraps them, so that every backend breaks the same message alike.
void TMessageForm::LayOut() {
    const auto measure = [this](std::string_view line) { return text_->TextWidth(line); };
    TMessageMetrics metrics;
    metrics.lineWidth = measure;
    metrics.lineHeight = text_->LineHeight();
    // The layout can ask for the height at any width it tries: a message that wraps to 3 lines of
    // 16 pixels is 48 high. The lambda refers to locals of this call, so metrics must not outlive
    // it.
    metrics.wrappedHeight = [&](int width) {
        return static_cast<int>(WrappedLines(message_, width, measure).size()) * metrics.lineHeight;
    };
    metrics.scrollBarWidth = text_->ScrollBarWidth();
    metrics.button = ok_->NaturalSize();
    const TMessageBoxGeometry geometry =
        LayOutMessageBox(message_, metrics, window_->WorkArea(), 1.0);
    // A scroll bar takes its width from the text: 300 pixels with a bar of 17 leave 283 to wrap
    // in. Wrapping at the full width would put line ends under the bar.
    const int wrapWidth = geometry.text.width - (geometry.scrolls ? metrics.scrollBarWidth : 0);
    const std::vector<std::string> lines = WrappedLines(message_, wrapWidth, measure);
    text_->SetText(Joined(lines));
    text_->SetScrolls(geometry.scrolls);
    textHeight_ = static_cast<int>(lines.size()) * metrics.lineHeight;
    shownHeight_ = geometry.text.height;
    window_->SetClientSize(geometry.client);
    icon_->SetBounds(geometry.icon);
    text_->SetBounds(geometry.text);
    ok_->SetBounds(geometry.button);
    // A step of zero still clamps, which brings the old scroll position back into range when the
    // new layout has less to scroll. It needs both heights recorded above.
    ScrollBy(0);
}

void TMessageForm::Close() {
    // A second request, or one before ShowModal, does nothing, so EndModal is called once for each
    // showing.
    if (!open_) return;
    open_ = false;
    window_->EndModal();
}

std::vector<NativeControl*> TMessageForm::TabStops() const { return {text_.get(), ok_.get()}; }

void TMessageForm::Tab(const TKeyEvent& key) {
    const std::vector<NativeControl*> stops = TabStops();
    // Stays empty when neither the text nor the button has the focus, and TabTarget is told so.
    std::optional<std::size_t> focused;
    for (std::size_t at = 0; at < stops.size(); ++at) {
        if (stops[at]->HasFocus()) focused = at;
    }
    if (const auto target = MessageBoxKeys::TabTarget(key, stops.size(), focused)) {
        stops[*target]->SetFocus();
    }
}

// The message scrolls by line, by page and to either end, wherever the focus is in the box.
bool TMessageForm::Scroll(TKey key) {
    const int line = text_->LineHeight();
    // A page is one line less than the view, so that a line of the old page stays in sight: a view
    // of 96 with lines of 16 moves by 80. A view of one line would give 0, so the step is at least
    // a line.
    const int page = std::max(line, shownHeight_ - line);
    switch (key) {
        case TKey::Up:
            ScrollBy(-line);
            return true;
        case TKey::Down:
            ScrollBy(line);
            return true;
        case TKey::PageUp:
            ScrollBy(-page);
            return true;
        case TKey::PageDown:
            ScrollBy(page);
            return true;
        case TKey::Home:
            // The whole text height reaches the start from any position, as ScrollBy stops at the
            // top. End works the same way towards the bottom.
            ScrollBy(-textHeight_);
            return true;
        case TKey::End:
            ScrollBy(textHeight_);
            return true;
        default:
            // Tells KeyDown that the key does not scroll, so that it goes on to the focused
            // control.
            return false;
    }
}

void TMessageForm::ScrollBy(int pixels) {
    // A text 160 high in a view of 96 can scroll down to 64. One that fits gives 0 or less, so it
    // stays at the top.
    const int bottom = std::max(0, textHeight_ - shownHeight_);
    text_->ScrollTo(std::clamp(text_->ScrollTop() + pixels, 0, bottom));
}

void TMessageForm::Copy() const {
    const std::string selected = text_->SelectedText();
    // With nothing selected the whole message is copied, without the line breaks that LayOut adds
    // for display.
    CopyToClipboard(selected.empty() ? message_ : selected);
}

TKeyOutcome TMessageForm::KeyDown(const TKeyEvent& key) {
    switch (MessageBoxKeys::Handle(key)) {
        case TMessageBoxAction::Close:
            Close();
            return TKeyOutcome::Taken;
        case TMessageBoxAction::Copy:
            Copy();
            return TKeyOutcome::Taken;
        case TMessageBoxAction::ToControl:
            break;
    }
    if (key.key == TKey::Tab) {
        Tab(key);
        return TKeyOutcome::Taken;
    }
    // Scroll moves the text as soon as it is called, so the modifiers are tested first: Shift+Down
    // leaves the position alone and goes to the focused control.
    if (!key.shift.shift && !key.shift.ctrl && !key.shift.alt && Scroll(key.key)) {
        return TKeyOutcome::Taken;
    }
    return TKeyOutcome::ToControl;
}

void TMessageForm::Activated() {
    const std::vector<NativeControl*> stops = TabStops();
    // A part that still has the focus keeps it; the button takes it only when neither part has it.
    if (std::none_of(stops.begin(), stops.end(), [](auto* stop) { return stop->HasFocus(); })) {
        ok_->SetFocus();
    }
}

void TMessageForm::CloseRequested() { Close(); }

// A box the program waits for stays in sight.
void TMessageForm::Minimised() { window_->Restore(); }

void TMessageForm::ThemeChanged() { DrawColours(); }

void TMessageForm::WorkAreaChanged() {
    // A box not yet shown needs nothing here, as ShowModal lays it out for the work area it finds.
    if (!open_) return;
    LayOut();
    window_->MoveTo(NarrowLayout::KeptInView(window_->WorkArea(), window_->OuterRect()));
}

NativeWindow& NativeOf(const TMessageForm& box) { return *box.window_; }

NativeMessageText& NativeTextOf(const TMessageForm& box) { return *box.text_; }

NativeButton& NativeOkOf(const TMessageForm& box) { return *box.ok_; }

}  // namespace tueftelmond
