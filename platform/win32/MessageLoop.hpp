#pragma once

#include <functional>

namespace tueftelmond {

// Takes and dispatches messages for all of the program's windows until `finished` says so,
// giving each top-level window's dialog keys the first look at its messages. What escapes a
// message's handling is reported and the loop goes on. A loop inside another one (a modal
// box's) that meets WM_QUIT leaves it for the outer one.
void RunMessageLoop(const std::function<bool()>& finished);

}  // namespace tueftelmond
