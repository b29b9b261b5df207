#pragma once

#include <cstddef>
#include <optional>

#include "platform/TKeyEvent.hpp"

namespace tueftelmond {

enum class TMessageBoxAction {
    // The control with the focus in the box handles the key.
    ToControl,
    // The box closes: Enter presses its one button, which is default and cancel at once.
    Close,
    // The selected text of the message, or the whole message without a selection, goes to
    // the clipboard.
    Copy,
};

// The keys of a message box: Enter and Escape close it, Ctrl+C copies its message, and Tab
// keeps the focus inside it.
class MessageBoxKeys {
public:
    static TMessageBoxAction Handle(const TKeyEvent& key);

    // Tab and Shift+Tab go round the box's parts that take the focus, in their order and
    // wrapping at both ends, so the focus never leaves the box; with Ctrl or Alt held, Tab
    // moves nothing. Given how many parts there are and which one has the focus (none while
    // the box itself or a part that is no tab stop has it): the part that gets the focus, or
    // none where nothing moves. Every other key: none.
    static std::optional<std::size_t> TabTarget(const TKeyEvent& key, std::size_t parts,
                                                std::optional<std::size_t> focused);
};

}  // namespace tueftelmond
