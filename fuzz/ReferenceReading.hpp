#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A second reading of the whole-number grammar, for the fuzz target to hold TextToInteger
// against. It is written straight from the rules and on purpose shares nothing with the
// program's scan: it cuts off the spaces, the sign and the prefix first, checks every digit,
// counts the significant ones and sums them in 64 bits.
namespace tueftelmond::reference {

// The value of the text, or nothing when the text is not a whole number.
std::optional<std::int32_t> ReadInteger(std::string_view text);

// The message that the failure to read the text must carry.
std::string FailureMessage(std::string_view text);

}  // namespace tueftelmond::reference
