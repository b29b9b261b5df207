#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "exchange/IntegerText.hpp"

namespace tueftelmond {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

std::string MessageFor(std::string_view text) {
    std::string message = "'";
    message.append(text).append("' ist kein g\u00fcltiger Integerwert");
    return message;
}

// Converts a view that sits inside a longer buffer, so that a scan running past the end of
// the view meets digits and changes the result instead of going unnoticed.
std::optional<std::int32_t> ConvertWithGuardBytes(std::string_view text) {
    const std::string buffer = std::string(text) + "12";
    try {
        return TextToInteger(std::string_view(buffer).substr(0, text.size()));
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), MessageFor(text));
        return std::nullopt;
    }
}

struct Conversion {
    std::string_view text;
    std::optional<std::int32_t> expected;  // nullopt: the text is not a whole number
};

// clang-format off
constexpr Conversion kConversions[] = {
    // Empty and blank.
    {"", std::nullopt},
    {"   ", std::nullopt},
    // Leading spaces only; other white space is an ordinary, bad character.
    {" 42", 42},
    {"     7", 7},
    {"42 ", std::nullopt},
    {"4 2", std::nullopt},
    {"\t42", std::nullopt},
    {"\n42", std::nullopt},
    {"\xA0" "42", std::nullopt},  // no-break space in Latin-1 is not a space
    // Signs.
    {"+42", 42},
    {"-42", -42},
    {"+-42", std::nullopt},
    {"--42", std::nullopt},
    {"++42", std::nullopt},
    {"- 42", std::nullopt},
    {" -42", -42},
    {"-", std::nullopt},
    {"+", std::nullopt},
    {"42-", std::nullopt},
    // Decimal, leading zeros, no octal.
    {"0", 0},
    {"00", 0},
    {"007", 7},
    {"010", 10},
    {"-0", 0},
    {"+0", 0},
    {"0a", std::nullopt},  // would be valid hex, but the prefix is missing
    {"1F", std::nullopt},
    {"000000000000000000002147483647", kMax},  // leading zeros never count against the bound
    // Decimal bounds and their neighbours.
    {"2147483646", 2147483646},
    {"2147483647", kMax},
    {"+2147483647", kMax},
    {"2147483648", std::nullopt},
    {"2147483649", std::nullopt},
    {"-2147483647", -2147483647},
    {"-2147483648", kMin},
    {"-2147483649", std::nullopt},
    {"-2147483650", std::nullopt},
    {"4294967295", std::nullopt},
    {"4294967296", std::nullopt},  // wraps to 0 in 32 bits if the bound were missing
    {"4294967338", std::nullopt},  // wraps to 42
    {"21474836470", std::nullopt}, // stopped by the bound before the last digit
    {"99999999999", std::nullopt},
    // Hexadecimal prefixes.
    {"$10", 16},
    {"x10", 16},
    {"X10", 16},
    {"0x10", 16},
    {"0X10", 16},
    {"-$10", -16},
    {"-0x10", -16},
    {"+$10", 16},
    {"  $10", 16},
    {"$1f", 31},
    {"$1F", 31},
    {"$aBcDeF", 0xABCDEF},
    {"$", std::nullopt},
    {"x", std::nullopt},
    {"X", std::nullopt},
    {"0x", std::nullopt},
    {"-$", std::nullopt},
    {"$$10", std::nullopt},
    {"0$10", std::nullopt},
    {"00x10", std::nullopt},  // only a single zero belongs to the prefix
    {"$-10", std::nullopt},
    {"$+10", std::nullopt},
    {"$ 10", std::nullopt},
    {"$1G", std::nullopt},
    {"$1g", std::nullopt},
    {"$10 ", std::nullopt},
    {"0x0x10", std::nullopt},
    // Characters on either side of the digit ranges, and digits with the top bit set.
    {"1/", std::nullopt},
    {"$1/", std::nullopt},
    {"$1:", std::nullopt},
    {"$1@", std::nullopt},
    {"$1`", std::nullopt},
    {"\xB1", std::nullopt},   // "1" + 0x80
    {"$\xC1", std::nullopt},  // "A" + 0x80
    // Hexadecimal is a 32-bit pattern read as two's complement.
    {"$7FFFFFFF", kMax},
    {"$80000000", kMin},
    {"$FFFFFFFF", -1},
    {"$FFFFFFFE", -2},
    {"$0FFFFFFF", 268435455},
    {"$000000001", 1},
    {"$0000000000000000FFFFFFFF", -1},
    {"$100000000", std::nullopt},
    {"$FFFFFFFF0", std::nullopt},
    {"$123456789", std::nullopt},
    // A minus negates the pattern with wrap-around and no range check.
    {"-$FFFFFFFF", 1},
    {"-$80000000", kMin},
    {"-$7FFFFFFF", -kMax},
    {"-0x1", -1},
    {"-$0", 0},
    // Not whole numbers.
    {"1.0", std::nullopt},
    {"1e3", std::nullopt},
    {"1,000", std::nullopt},
    {"1_000", std::nullopt},
    {"\xC2\xBD", std::nullopt},  // ½ in UTF-8
    {"\xEF\xBC\x91", std::nullopt},  // fullwidth digit one
    {"\xD9\xA1", std::nullopt},  // Arabic-Indic digit one
    {std::string_view("1\0", 2), std::nullopt},
    {std::string_view("\0" "1", 2), std::nullopt},
    {"abc", std::nullopt},
};
// clang-format on

TEST(TextToInteger, FollowsTheTable) {
    for (const Conversion& row : kConversions) {
        SCOPED_TRACE(testing::Message() << "text: \"" << row.text << "\"");
        EXPECT_EQ(ConvertWithGuardBytes(row.text), row.expected);
    }
}

TEST(TextToInteger, FailureQuotesTheWholeTextUnchanged) {
    const std::string_view texts[] = {
        "",
        "   ",
        "  4 2  ",
        "\xC3\xA4",  // ä in UTF-8
        "\xC2\xBD",
        "\xFF\xFE",  // not UTF-8 at all
        std::string_view("a\0b", 3),
        "'",
        "%s %d %n",
    };
    for (const std::string_view text : texts) {
        SCOPED_TRACE(testing::Message() << "text: \"" << text << "\"");
        try {
            TextToInteger(text);
            ADD_FAILURE() << "converted";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), MessageFor(text));
        }
    }
}

TEST(TextToInteger, MessagesStandExactly) {
    const auto message = [](std::string_view text) {
        try {
            TextToInteger(text);
        } catch (const EConvertError& error) {
            return error.Message();
        }
        return std::string("converted");
    };
    EXPECT_EQ(message(""), "'' ist kein g\xC3\xBCltiger Integerwert");
    EXPECT_EQ(message("   "), "'   ' ist kein g\xC3\xBCltiger Integerwert");
    EXPECT_EQ(message("x"), "'x' ist kein g\xC3\xBCltiger Integerwert");
    EXPECT_EQ(message("\xC2\xBD"), "'\xC2\xBD' ist kein g\xC3\xBCltiger Integerwert");
}

TEST(TextToInteger, WhatGivesTheMessageToGenericHandlers) {
    try {
        TextToInteger("abc");
        FAIL() << "converted";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "'abc' ist kein g\xC3\xBCltiger Integerwert");
    }
}

TEST(TextToInteger, LongTextsFailWithoutOverrun) {
    const std::string digits(30000, '9');
    EXPECT_EQ(ConvertWithGuardBytes(digits), std::nullopt);
    const std::string zeros = std::string(30000, '0') + "5";
    EXPECT_EQ(ConvertWithGuardBytes(zeros), 5);
    const std::string spaces = std::string(30000, ' ') + "-$F";
    EXPECT_EQ(ConvertWithGuardBytes(spaces), -15);
}

struct Written {
    std::int32_t value;
    std::string_view text;
};

TEST(IntegerToText, WritesPlainDecimal) {
    const Written rows[] = {
        {0, "0"},
        {1, "1"},
        {-1, "-1"},
        {10, "10"},
        {-10, "-10"},
        {kMax, "2147483647"},
        {kMin, "-2147483648"},
        {kMin + 1, "-2147483647"},
        {1000000, "1000000"},
    };
    for (const Written& row : rows) {
        EXPECT_EQ(IntegerToText(row.value), row.text) << row.value;
    }
}

struct Normalised {
    std::string_view typed;
    std::string_view shown;
};

TEST(IntegerText, ReadingAndWritingNormalises) {
    const Normalised rows[] = {
        {"+5", "5"},   {" 12", "12"},       {"007", "7"},
        {"$1F", "31"}, {"x1f", "31"},       {"0X1F", "31"},
        {"-0", "0"},   {"$FFFFFFFF", "-1"}, {"-$80000000", "-2147483648"},
    };
    for (const Normalised& row : rows) {
        EXPECT_EQ(IntegerToText(TextToInteger(row.typed)), row.shown) << row.typed;
    }
}

TEST(IntegerText, EveryWrittenTextReadsBack) {
    const std::int32_t samples[] = {kMin, kMin + 1, -1000000007, -65536, -1,       0,   1,
                                    9,    10,       99,          100,    kMax - 1, kMax};
    for (const std::int32_t value : samples) {
        EXPECT_EQ(TextToInteger(IntegerToText(value)), value);
    }
    for (std::int64_t value = kMin; value <= kMax; value += 65521) {
        const auto narrow = static_cast<std::int32_t>(value);
        ASSERT_EQ(TextToInteger(IntegerToText(narrow)), narrow);
    }
}

}  // namespace
}  // namespace tueftelmond
