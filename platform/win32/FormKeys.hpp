#pragma once

#include <windows.h>

#include <optional>

#include "platform/NativeWindowEvents.hpp"
#include "platform/TKeyEvent.hpp"

namespace tueftelmond {

// A key-down message as the layer's rules see it, with the modifiers held; none for any
// other message.
std::optional<TKeyEvent> KeyEventOf(const MSG& message);

// Hands a key-down meant for a window to its events and does what they decide: lets the
// focused control have it, swallows it, or gives the focused edit field Left or Right in its
// place. Returns whether the message has been dealt with.
bool HandleWindowKey(NativeWindowEvents& events, const MSG& message);

}  // namespace tueftelmond
