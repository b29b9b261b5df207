#include "platform/MessageBoxKeys.hpp"

namespace tueftelmond {

TMessageBoxAction MessageBoxKeys::Handle(const TKeyEvent& key) {
    const TShiftState& held = key.shift;
    if (key.key == TKey::Escape) return TMessageBoxAction::Close;
    if (key.key == TKey::Enter && !held.ctrl && !held.alt) return TMessageBoxAction::Close;
    if (key.letter == 'C' && held.ctrl && !held.alt) return TMessageBoxAction::Copy;
    return TMessageBoxAction::ToControl;
}

}  // namespace tueftelmond
