#include "exchange/IntegerText.hpp"

#include <array>

namespace tueftelmond {
namespace {

// Largest accumulated value that may still take one more digit.
constexpr std::uint32_t kHexLimitBeforeDigit = 268435455;      // 0x0FFFFFFF
constexpr std::uint32_t kDecimalLimitBeforeDigit = 214748364;  // 2147483647 / 10
constexpr std::uint32_t kLargestPositive = 2147483647;
constexpr std::uint32_t kLargestNegativeMagnitude = 2147483648;
// Indexed by whether the number is negative.
constexpr std::array<std::uint32_t, 2> kLargestMagnitude = {kLargestPositive,
                                                            kLargestNegativeMagnitude};

// The message is built only here, so a successful conversion allocates nothing.
[[noreturn]] void FailConversion(std::string_view text) {
    constexpr std::string_view kBefore = "'";
    constexpr std::string_view kAfter = "' ist kein g\u00fcltiger Integerwert";
    std::string message;
    message.reserve(kBefore.size() + text.size() + kAfter.size());
    message.append(kBefore).append(text).append(kAfter);
    throw EConvertError(message);
}

// The value of every character as a digit: 0 to 9 for "0" to "9", 10 to 15 for "A" to "F" and
// "a" to "f", and kNotADigit, more than any radix, for all others.
constexpr std::uint8_t kNotADigit = 0xFF;
constexpr std::array<std::uint8_t, 256> kDigitValues = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(kNotADigit);
    for (std::uint8_t digit = 0; digit < 10; ++digit) values['0' + digit] = digit;
    for (std::uint8_t letter = 0; letter < 6; ++letter) {
        values['A' + letter] = static_cast<std::uint8_t>(10 + letter);
        values['a' + letter] = static_cast<std::uint8_t>(10 + letter);
    }
    return values;
}();

std::uint32_t DigitValue(char c) { return kDigitValues[static_cast<unsigned char>(c)]; }

// A digit of the table at or above kRadix is not a digit of the base.
struct Decimal {
    static constexpr std::uint32_t kRadix = 10;
    static constexpr std::uint32_t kLimitBeforeDigit = kDecimalLimitBeforeDigit;
};

struct Hexadecimal {
    static constexpr std::uint32_t kRadix = 16;
    static constexpr std::uint32_t kLimitBeforeDigit = kHexLimitBeforeDigit;
};

// Reads one or more digits up to the end of the text; false if there is none, if any other
// character follows, or if the value would outgrow 32 bits.
template <class Base>
bool ReadDigits(const char* position, const char* const end, std::uint32_t& value) {
    if (position == end) return false;
    value = 0;
    for (; position != end; ++position) {
        const std::uint32_t digit = DigitValue(*position);
        if (digit >= Base::kRadix || value > Base::kLimitBeforeDigit) return false;
        value = value * Base::kRadix + digit;
    }
    return true;
}

// 1 for "$", "x" or "X", 2 for "0x" or "0X", 0 when the number is decimal.
std::ptrdiff_t HexPrefixLength(const char* position, const char* const end) {
    if (position == end) return 0;
    if (*position == '$' || *position == 'x' || *position == 'X') return 1;
    if (end - position >= 2 && position[0] == '0' && (position[1] == 'x' || position[1] == 'X')) {
        return 2;
    }
    return 0;
}

// Hexadecimal text spells a 32-bit pattern rather than a magnitude: "$FFFFFFFF" is -1 and
// "$80000000" is the most negative value. A leading minus negates that pattern with
// wrap-around and no range check, so "-$80000000" stays the most negative value and
// "-$FFFFFFFF" is 1. Decimal text is a magnitude, checked against the signed range for its
// sign before it gets here, so the same wrap-around negation is exact for it.
std::int32_t ApplySign(std::uint32_t pattern, bool negative) {
    return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
}

// "00", "01", ... "99" in a row: the writer takes two digits per division.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t pair = 0; pair < 100; ++pair) {
        pairs[2 * pair] = static_cast<char>('0' + pair / 10);
        pairs[2 * pair + 1] = static_cast<char>('0' + pair % 10);
    }
    return pairs;
}();

void WriteDigitPair(char* destination, std::uint32_t pair) {
    destination[0] = kDigitPairs[2 * pair];
    destination[1] = kDigitPairs[2 * pair + 1];
}

}  // namespace

EConvertError::EConvertError(const std::string& message)
    : std::runtime_error(message), message_(std::make_shared<const std::string>(message)) {}

const std::string& EConvertError::Message() const noexcept { return *message_; }

std::int32_t TextToInteger(std::string_view text) {
    const char* position = text.data();
    const char* const end = position + text.size();

    while (position != end && *position == ' ') ++position;

    // Flags and sums rather than branches: the next text's sign is anybody's guess.
    const bool negative = position != end && *position == '-';
    const bool positive = position != end && *position == '+';
    position += negative || positive;

    std::uint32_t value = 0;
    if (const std::ptrdiff_t prefix = HexPrefixLength(position, end); prefix != 0) {
        if (!ReadDigits<Hexadecimal>(position + prefix, end, value)) FailConversion(text);
    } else if (!ReadDigits<Decimal>(position, end, value) || value > kLargestMagnitude[negative]) {
        FailConversion(text);
    }
    return ApplySign(value, negative);
}

std::string IntegerToText(std::int32_t value) {
    constexpr std::size_t kLongestText = 11;  // "-2147483648"
    std::array<char, kLongestText> buffer{};
    char* const end = buffer.data() + buffer.size();
    char* first = end;

    const bool negative = value < 0;
    std::uint32_t magnitude = static_cast<std::uint32_t>(value);
    if (negative) magnitude = 0u - magnitude;
    while (magnitude >= 100) {
        first -= 2;
        WriteDigitPair(first, magnitude % 100);
        magnitude /= 100;
    }
    // The last pair's leading zero and the minus are written whether they belong or not, and
    // the text then starts behind what does not: a branch on either would be a coin toss.
    first -= 2;
    WriteDigitPair(first, magnitude);
    first += magnitude < 10;
    *--first = '-';
    first += !negative;

    return std::string(first, end);
}

}  // namespace tueftelmond
