#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tueftelmond {

// A caption's "&" marks the next character as its accelerator, shown underlined; "&&" stands
// for one "&" shown as it is.

// The marked letter or digit in upper case; 0 when the caption marks none.
char AcceleratorOf(std::string_view caption);

// A character as accelerators compare it: an ASCII letter in upper case, a digit as it is, 0
// for anything else.
char AcceleratorLetter(char character);

// The caption as it is shown and read aloud.
std::string WithoutAccelerator(std::string_view caption);

// Where the marked character stands in WithoutAccelerator's text, in bytes; npos for none.
std::size_t AcceleratorIndex(std::string_view caption);

}  // namespace tueftelmond
