/*
 * Reads both texts as integers and writes them back swapped: "$1F" and "7" give "7" and "31".
 */
#include "exchange/ExchangeNumbers.hpp"

#include "exchange/IntegerText.hpp"

namespace tueftelmond {

ExchangedNumbers ExchangeNumbers(std::string_view first, std::string_view second) {
    const std::int32_t a = TextToInteger(first);
    const std::int32_t b = TextToInteger(second);
    return {IntegerToText(b), IntegerToText(a)};
}

}  // namespace tueftelmond
