#pragma once

#include <string>
#include <string_view>

namespace tueftelmond {

struct ExchangedNumbers {
    std::string first;
    std::string second;
};

// The puzzle's rule: the first output is the second input and the second output the first,
// each rewritten in plain decimal. The first input is read first, so when both are bad the
// EConvertError names the first; nothing is returned unless both read.
ExchangedNumbers ExchangeNumbers(std::string_view first, std::string_view second);

}  // namespace tueftelmond
