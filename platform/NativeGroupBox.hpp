#pragma once

#include <string_view>

#include "platform/NativeControl.hpp"

namespace tueftelmond {

// A frame with its caption cut into the frame's top line, kCaptionInset pixels from its left
// end, with kCaptionPadding pixels of the background on either side of the text.
class NativeGroupBox : public NativeControl {
public:
    static constexpr int kCaptionInset = 8;
    static constexpr int kCaptionPadding = 2;

    // The text to screen readers, to be read when they are done with what they are saying.
    virtual void Announce(std::string_view text) = 0;
};

}  // namespace tueftelmond
