/*
 * Runs a top-level window: shows and closes it, lays its controls out for the work area and keeps
 * track of the focus. Window events arrive through the NativeWindowEvents overrides, which hand
 * keys to DialogKeys and answer the rest with the form's own methods. The first Show must arrange
 * before it centres, because centring uses the outer size that arranging sets. Deactivated saves
 * the focused control in focusToRestore_, and Show and Activated give the focus back to it.
 */
#include "platform/TForm.hpp"

#include <algorithm>

#include "platform/Centring.hpp"
#include "platform/DialogKeys.hpp"
#include "platform/NarrowLayout.hpp"
#include "platform/NativeFactory.hpp"
#include "platform/TBitBtn.hpp"
#include "platform/ThemeColours.hpp"

namespace tueftelmond {
namespace {

// The list is made on first use, so it is ready however early the first form is built.
std::vector<TForm*>& AllForms() {
    static std::vector<TForm*> forms;
    return forms;
}

// Searches depth first in creation order: a button inside an earlier group is found before a later
// one beside that group.
TBitBtn* FirstOkButton(const TControl& control) {
    for (const std::unique_ptr<TControl>& child : control.Controls()) {
        auto* button = dynamic_cast<TBitBtn*>(child.get());
        if (button != nullptr && button->Kind() == TBitBtnKind::bkOK) return button;
        if (TBitBtn* inside = FirstOkButton(*child)) return inside;
    }
    return nullptr;
}

// With null for pressedByEnter no button matches, so every button loses its frame.
void ShowDefaultFrame(const TControl& control, const TBitBtn* pressedByEnter) {
    for (const std::unique_ptr<TControl>& child : control.Controls()) {
        if (auto* button = dynamic_cast<TBitBtn*>(child.get())) {
            button->ShowAsDefault(button == pressedByEnter);
        }
        ShowDefaultFrame(*child, pressedByEnter);
    }
}

// Climbs the parent links from inner. A control contains itself, and null is contained in nothing.
bool Contains(const TControl& control, const TControl* inner) {
    for (const TControl* at = inner; at != nullptr; at = at->Parent()) {
        if (at == &control) return true;
    }
    return false;
}

}  // namespace

TForm::TForm() : TControl(nullptr, MakeNativeWindow(TWindowKind::Form, *this)) {
    AllForms().push_back(this);
    Refresh();
}

TForm::~TForm() { std::erase(AllForms(), this); }

const std::vector<TForm*>& TForm::Forms() { return AllForms(); }

void TForm::SetCaption(std::string_view caption) {
    caption_ = caption;
    Window().SetText(caption);
    Describe();
}

const std::string& TForm::Caption() const { return caption_; }

void TForm::SetClientSize(int width, int height) {
    clientSize_ = {width, height};
    Window().SetClientSize(clientSize_);
}

void TForm::SetColor(TColor color) {
    color_ = color;
    DrawColours();
}

void TForm::SetTabOrder(std::initializer_list<TControl*> chain) {
    tabOrder_.assign(chain.begin(), chain.end());
}

const std::vector<TControl*>& TForm::TabOrder() const { return tabOrder_; }

TBitBtn* TForm::DefaultButton() const { return FirstOkButton(*this); }

// The first show centres the window on its work area, and its first tab stop takes the focus.
void TForm::Show() {
    if (!shownBefore_) {
        shownBefore_ = true;
        Refresh();
        Arrange();
        Window().MoveTo(CentredIn(Window().WorkArea(), Window().OuterSize()));
        focusToRestore_ = DialogKeys::FirstTabStop(*this);
    }
    Window().Show();
    RestoreFocus();
}

void TForm::Close() {
    // Closing a form that is not shown does nothing, so the handler runs once for each closing.
    if (!Visible()) return;
    Window().Hide();
    if (onClosed_) onClosed_();
}

bool TForm::Visible() const { return Window().Shown(); }

bool TForm::Active() const { return Window().Active(); }

NativeWindow& TForm::Window() const { return static_cast<NativeWindow&>(Native()); }

void TForm::SetOnClosed(std::function<void()> handler) { onClosed_ = std::move(handler); }

void TForm::Arrange() {
    NativeWindow& window = Window();
    std::vector<TRect> designed;
    for (const std::unique_ptr<TControl>& control : Controls())
        designed.push_back(control->Bounds());
    const TRect work = window.WorkArea();
    const NarrowLayout::Arrangement arranged =
        NarrowLayout(clientSize_, designed)
            .ArrangedFor(work.width, window.OuterSize().width - clientSize_.width);
    window.SetClientSize(arranged.client);
    for (std::size_t at = 0; at < arranged.parts.size(); ++at) {
        // Only the native part moves. Bounds keeps the designed place, from which the next Arrange
        // starts again.
        NativeOf(*Controls()[at]).SetBounds(arranged.parts[at]);
    }
}

// As the user left it: a field keeps its caret and selection.
void TForm::RestoreFocus() {
    // A control that cannot take the focus now is passed over, but the default frame is still
    // brought up to date below.
    if (focusToRestore_ != nullptr && Contains(*this, focusToRestore_) &&
        focusToRestore_->CanFocus()) {
        // TEdit::SetFocus would select the whole text, so the native part is focused directly.
        NativeOf(*focusToRestore_).SetFocus();
    }
    FocusChanged();
}

void TForm::DrawColours() {
    Window().SetColours(SystemRgb(TSystemColor::WindowText), ResolvedRgb(color_));
}

void TForm::Describe() { Window().SetAccessible(TAccessibleRole::Window, caption_, ""); }

TKeyOutcome TForm::KeyDown(const TKeyEvent& key) { return DialogKeys::Handle(*this, key); }

void TForm::FocusChanged() { ShowDefaultFrame(*this, DialogKeys::ButtonPressedByEnter(*this)); }

void TForm::Activated() { RestoreFocus(); }

void TForm::Deactivated() {
    // When no control has the focus, the one saved earlier is kept rather than replaced by null.
    if (TControl* focus = DialogKeys::FocusedControl(*this)) focusToRestore_ = focus;
}

void TForm::CloseRequested() { Close(); }

void TForm::ThemeChanged() { Refresh(); }

void TForm::WorkAreaChanged() {
    if (!Visible()) return;
    Arrange();
    // The outer rectangle is read after Arrange, which may have changed the window's size.
    Window().MoveTo(NarrowLayout::KeptInView(Window().WorkArea(), Window().OuterRect()));
}

}  // namespace tueftelmond
