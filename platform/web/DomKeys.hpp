#pragma once

#include "platform/TKeyEvent.hpp"
#include "platform/web/DomEvent.hpp"

namespace tueftelmond {

// A DOM "keydown" as the layer's rules see it.
TKeyEvent KeyEventOf(const DomEvent& event);

// Does what the rules decided: the browser's own handling goes on, is stopped, or the field
// gets Left or Right instead of Up or Down.
void Obey(TKeyOutcome outcome, const DomEvent& event);

}  // namespace tueftelmond
