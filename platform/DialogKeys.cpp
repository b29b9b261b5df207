/*
 * Decides what a key does in a form and answers whether it is used up or goes on to the control,
 * in some cases as another arrow key. Handle looks up the focus once and passes it to the method
 * for the key. Candidates are collected afresh from the form's controls or tab order for each key,
 * and no state is kept in between. Neighbour does the wrapping for both Tab and the arrow keys.
 */
#include "platform/DialogKeys.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/Accelerator.hpp"
#include "platform/TBitBtn.hpp"
#include "platform/TForm.hpp"

namespace tueftelmond {
namespace {

// Walks the tree depth first, a parent before its children, so the result follows Controls() and
// not the tab order. The control it starts from is left out.
void CollectControls(const TControl& control, std::vector<TControl*>& controls) {
    for (const std::unique_ptr<TControl>& child : control.Controls()) {
        controls.push_back(child.get());
        CollectControls(*child, controls);
    }
}

std::vector<TControl*> AllControls(const TForm& form) {
    std::vector<TControl*> controls;
    CollectControls(form, controls);
    return controls;
}

std::vector<TBitBtn*> Buttons(const TForm& form) {
    std::vector<TBitBtn*> buttons;
    for (TControl* control : AllControls(form)) {
        if (auto* button = dynamic_cast<TBitBtn*>(control)) buttons.push_back(button);
    }
    return buttons;
}

// The next or previous control of the list from the current one, wrapping; from a control not
// in the list, the first or the last.
TControl* Neighbour(const std::vector<TControl*>& controls, const TControl* current, bool forward) {
    if (controls.empty()) return nullptr;
    const auto found = std::find(controls.begin(), controls.end(), current);
    if (found == controls.end()) return forward ? controls.front() : controls.back();
    const auto count = static_cast<std::ptrdiff_t>(controls.size());
    const std::ptrdiff_t at = found - controls.begin();
    // Going back adds count - 1 instead of -1, so the remainder never turns negative: from place 0
    // of 3, (0 + 2) % 3 = 2, the last.
    return controls[static_cast<std::size_t>((at + (forward ? 1 : count - 1)) % count)];
}

// A control's place in the tab order; controls left out of it come after, as created.
std::size_t TabPosition(const TForm& form, const TControl* control) {
    const std::vector<TControl*>& order = form.TabOrder();
    return static_cast<std::size_t>(std::find(order.begin(), order.end(), control) - order.begin());
}

}  // namespace

// Tab, Enter, Escape and the arrow keys return from within the switch. The other keys fall through
// to the accelerators, which need a letter in the event; without one the key goes to the control.
TKeyOutcome DialogKeys::Handle(TForm& form, const TKeyEvent& key) {
    TControl* const focus = FocusedControl(form);
    switch (key.key) {
        case TKey::Tab:
            return Tab(form, focus, key.shift);
        case TKey::Enter:
            return Enter(form, key.shift);
        case TKey::Escape:
            return TKeyOutcome::Taken;
        case TKey::Left:
        case TKey::Right:
        case TKey::Up:
        case TKey::Down:
            // The null test comes first because stepping needs a control to start from; without a
            // focus, Arrow takes the key and nothing moves.
            if (focus != nullptr && !key.shift.alt && !focus->TakesTyping()) {
                StepAmongSiblings(form, *focus, key.key == TKey::Right || key.key == TKey::Down);
                return TKeyOutcome::Taken;
            }
            return Arrow(focus, key);
        case TKey::Space:
        case TKey::PageUp:
        case TKey::PageDown:
        case TKey::Home:
        case TKey::End:
        case TKey::Other:
            break;
    }
    return key.letter != 0 ? Accelerator(form, focus, key) : TKeyOutcome::ToControl;
}

TControl* DialogKeys::FocusedControl(const TForm& form) {
    for (TControl* control : AllControls(form)) {
        if (control->Focused()) return control;
    }
    return nullptr;
}

TBitBtn* DialogKeys::ButtonPressedByEnter(const TForm& form) {
    // The cast gives null both without a focus and with the focus on another kind of control;
    // either way the form's default button is the answer. That may be null, so Enter checks the
    // result.
    if (auto* focused = dynamic_cast<TBitBtn*>(FocusedControl(form))) return focused;
    return form.DefaultButton();
}

TControl* DialogKeys::FirstTabStop(const TForm& form) {
    for (TControl* control : form.TabOrder()) {
        if (control->TabStop()) return control;
    }
    return nullptr;
}

TKeyOutcome DialogKeys::Tab(TForm& form, TControl* focus, const TShiftState& held) {
    if (held.alt || held.ctrl) return TKeyOutcome::Taken;
    std::vector<TControl*> stops;
    for (TControl* control : form.TabOrder()) {
        // Stops that cannot take the focus now are passed over. If the focus is not on one of the
        // collected stops, Neighbour starts at the first, or at the last with Shift.
        if (control->TabStop() && control->CanFocus()) stops.push_back(control);
    }
    if (TControl* next = Neighbour(stops, focus, !held.shift)) next->SetFocus();
    return TKeyOutcome::Taken;
}

// Taken even with a modifier held, which presses nothing: a toolkit's button drawn as
// default would otherwise press itself.
TKeyOutcome DialogKeys::Enter(TForm& form, const TShiftState& held) {
    if (held.shift || held.ctrl || held.alt) return TKeyOutcome::Taken;
    TBitBtn* button = ButtonPressedByEnter(form);
    // A button that cannot take the focus is not pressed, though the key still counts as taken.
    if (button != nullptr && button->CanFocus()) button->Click();
    return TKeyOutcome::Taken;
}

// What is left of the arrow keys: Alt held, which moves nothing, or the caret of an edit field.
TKeyOutcome DialogKeys::Arrow(TControl* focus, const TKeyEvent& key) {
    if (key.shift.alt || focus == nullptr) return TKeyOutcome::Taken;
    if (key.key == TKey::Up) return TKeyOutcome::ToControlAsLeft;
    if (key.key == TKey::Down) return TKeyOutcome::ToControlAsRight;
    return TKeyOutcome::ToControl;
}

// With Alt an unmatched letter is swallowed too: Alt and a letter never types into a field.
TKeyOutcome DialogKeys::Accelerator(TForm& form, const TControl* focus, const TKeyEvent& key) {
    if (key.shift.ctrl) return TKeyOutcome::ToControl;
    if (!key.shift.alt && focus != nullptr && focus->TakesTyping()) return TKeyOutcome::ToControl;
    for (TBitBtn* button : Buttons(form)) {
        // Handle has ruled out letter 0, so a caption without a mark, for which AcceleratorOf
        // gives 0, never matches. If buttons share a letter, the first in tree order that can take
        // the focus is pressed.
        if (AcceleratorOf(button->Caption()) == key.letter && button->CanFocus()) {
            button->Click();
            return TKeyOutcome::Taken;
        }
    }
    return key.shift.alt ? TKeyOutcome::Taken : TKeyOutcome::ToControl;
}

void DialogKeys::StepAmongSiblings(TForm& form, TControl& focus, bool forward) {
    if (focus.Parent() == nullptr) return;
    std::vector<TControl*> siblings;
    for (const std::unique_ptr<TControl>& sibling : focus.Parent()->Controls()) {
        // CanFocus is not asked of the current control, because the step is counted from its place
        // in the list.
        if (sibling->ArrowStop() && (sibling.get() == &focus || sibling->CanFocus())) {
            siblings.push_back(sibling.get());
        }
    }
    // Controls outside the tab order all get the same position, the length of that order; the
    // stable sort keeps them in the order of Controls(), behind the others.
    std::stable_sort(siblings.begin(), siblings.end(),
                     [&form](const TControl* first, const TControl* second) {
                         return TabPosition(form, first) < TabPosition(form, second);
                     });
    if (TControl* next = Neighbour(siblings, &focus, forward); next != &focus) next->SetFocus();
}

}  // namespace tueftelmond
