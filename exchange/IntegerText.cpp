#include "exchange/IntegerText.hpp"

#include <array>

namespace tueftelmond {
namespace {

// Largest accumulated value that may still take one more digit.
constexpr std::uint32_t kHexLimitBeforeDigit = 268435455;      // 0x0FFFFFFF
constexpr std::uint32_t kDecimalLimitBeforeDigit = 214748364;  // 2147483647 / 10
constexpr std::uint32_t kLargestPositive = 2147483647;
constexpr std::uint32_t kLargestNegativeMagnitude = 2147483648;

// The message is built only here, so a successful conversion allocates nothing.
[[noreturn]] void FailConversion(std::string_view text) {
    constexpr std::string_view kBefore = "'";
    constexpr std::string_view kAfter = "' ist kein g\u00fcltiger Integerwert";
    std::string message;
    message.reserve(kBefore.size() + text.size() + kAfter.size());
    message.append(kBefore).append(text).append(kAfter);
    throw EConvertError(message);
}

// DigitValue gives kRadix or more for a character that is not a digit of the base.
struct Decimal {
    static constexpr std::uint32_t kRadix = 10;
    static constexpr std::uint32_t kLimitBeforeDigit = kDecimalLimitBeforeDigit;
    static std::uint32_t DigitValue(char c) { return static_cast<unsigned char>(c - '0'); }
};

struct Hexadecimal {
    static constexpr std::uint32_t kRadix = 16;
    static constexpr std::uint32_t kLimitBeforeDigit = kHexLimitBeforeDigit;
    static std::uint32_t DigitValue(char c) {
        const std::uint32_t decimal = static_cast<unsigned char>(c - '0');
        if (decimal < 10) return decimal;
        const std::uint32_t letter = static_cast<unsigned char>((c | 0x20) - 'a');
        return letter < 6 ? letter + 10 : kRadix;
    }
};

// Reads one or more digits up to the end of the text; false if there is none, if any other
// character follows, or if the value would outgrow 32 bits.
template <class Base>
bool ReadDigits(const char* position, const char* const end, std::uint32_t& value) {
    if (position == end) return false;
    value = 0;
    for (; position != end; ++position) {
        const std::uint32_t digit = Base::DigitValue(*position);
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

}  // namespace

EConvertError::EConvertError(const std::string& message)
    : std::runtime_error(message), message_(std::make_shared<const std::string>(message)) {}

const std::string& EConvertError::Message() const noexcept { return *message_; }

std::int32_t TextToInteger(std::string_view text) {
    const char* position = text.data();
    const char* const end = position + text.size();

    while (position != end && *position == ' ') ++position;

    bool negative = false;
    if (position != end && (*position == '-' || *position == '+')) {
        negative = *position == '-';
        ++position;
    }

    std::uint32_t value = 0;
    if (const std::ptrdiff_t prefix = HexPrefixLength(position, end); prefix != 0) {
        if (!ReadDigits<Hexadecimal>(position + prefix, end, value)) FailConversion(text);
    } else if (!ReadDigits<Decimal>(position, end, value) ||
               value > (negative ? kLargestNegativeMagnitude : kLargestPositive)) {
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
    do {
        *--first = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative) *--first = '-';

    return std::string(first, end);
}

}  // namespace tueftelmond
