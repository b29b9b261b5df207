/*
 * Checks that two typed numbers come back swapped and in plain decimal, and that input which is no
 * whole number ends in an EConvertError quoting it. Each row is traced with both inputs, so a
 * failure shows which pair caused it.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "exchange/ExchangeNumbers.hpp"
#include "exchange/IntegerText.hpp"

namespace tueftelmond {
namespace {

struct Exchange {
    std::string_view first;
    std::string_view second;
    std::string_view firstOut;
    std::string_view secondOut;
};

// For "$1F" and "0010" the first is hexadecimal 31 and the second decimal 10, leading zeros not
// meaning octal, so "10" and "31" come out. Both 32-bit bounds survive the exchange.
TEST(ExchangeNumbers, ReturnsTheInputsExchangedAndNormalised) {
    const Exchange rows[] = {
        {"12", "-7", "-7", "12"},
        {"$1F", "0010", "10", "31"},
        {" 5", "+6", "6", "5"},
        {"3", "3", "3", "3"},
        {"-2147483648", "2147483647", "2147483647", "-2147483648"},
        {"-0", "x0", "0", "0"},
    };
    for (const Exchange& row : rows) {
        SCOPED_TRACE(testing::Message() << row.first << " / " << row.second);
        const ExchangedNumbers result = ExchangeNumbers(row.first, row.second);
        EXPECT_EQ(result.first, row.firstOut);
        EXPECT_EQ(result.second, row.secondOut);
    }
}

struct Failure {
    std::string_view first;
    std::string_view second;
    std::string_view named;  // the input the message must quote
};

// With "abc" and "xyz" both bad, the message must quote "abc"; "1" and "1.5" show that the second
// is checked too. In the last row each number lies one beyond its 32-bit bound.
TEST(ExchangeNumbers, NamesTheFirstBadInput) {
    const Failure rows[] = {
        {"", "", ""},
        {"abc", "xyz", "abc"},
        {"abc", "5", "abc"},
        {"1", "1.5", "1.5"},
        {"", "5", ""},
        {"5", "", ""},
        {"2147483648", "-2147483649", "2147483648"},
    };
    for (const Failure& row : rows) {
        SCOPED_TRACE(testing::Message() << row.first << " / " << row.second);
        try {
            ExchangeNumbers(row.first, row.second);
            // Reached only if nothing was thrown; without it a bad pair that was accepted would
            // pass unnoticed.
            ADD_FAILURE() << "exchanged";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(),
                      "'" + std::string(row.named) + "' ist kein g\u00fcltiger Integerwert");
        }
    }
}

}  // namespace
}  // namespace tueftelmond
