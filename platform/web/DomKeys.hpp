#pragma once

#include <emscripten/val.h>

#include "platform/TKeyEvent.hpp"

namespace tueftelmond {

// A DOM "keydown" as the layer's rules see it.
TKeyEvent KeyEventOf(const emscripten::val& event);

// Does what the rules decided: the browser's own handling goes on, is stopped, or the field
// gets Left or Right instead of Up or Down.
void Obey(TKeyOutcome outcome, const emscripten::val& event);

}  // namespace tueftelmond
