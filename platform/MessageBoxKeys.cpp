/*
 * Decides what a key does in a message box from the key event and the focus position alone,
 * keeping no state between calls.
 */
#include "platform/MessageBoxKeys.hpp"

namespace tueftelmond {

TMessageBoxAction MessageBoxKeys::Handle(const TKeyEvent& key) {
    const TShiftState& held = key.shift;
    if (key.key == TKey::Escape) return TMessageBoxAction::Close;
    if (key.key == TKey::Enter && !held.ctrl && !held.alt) return TMessageBoxAction::Close;
    if (key.letter == 'C' && held.ctrl && !held.alt) return TMessageBoxAction::Copy;
    return TMessageBoxAction::ToControl;
}

std::optional<std::size_t> MessageBoxKeys::TabTarget(const TKeyEvent& key, std::size_t parts,
                                                     std::optional<std::size_t> focused) {
    if (key.key != TKey::Tab || parts == 0) return std::nullopt;
    // An index past the last part counts as no focus, which keeps the result below in range.
    if (focused && *focused >= parts) focused.reset();
    if (key.shift.ctrl || key.shift.alt) return focused;
    const bool backward = key.shift.shift;
    if (!focused) return backward ? parts - 1 : 0;
    // Adding parts - 1 steps back without going below zero: of 3 parts, 0 leads to (0 + 2) % 3 =
    // 2.
    return (*focused + (backward ? parts - 1 : 1)) % parts;
}

}  // namespace tueftelmond
