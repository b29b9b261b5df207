/*
 * Reads a whole number in separate passes, each narrowing a view of the same text. ReadInteger
 * cuts off spaces, sign and prefix and picks the base; DigitsValue sums the digits in 64 bits,
 * which the digit limits keep from overflowing. The sign is then applied to the finished sum. Only
 * after that do the bases part: a decimal value outside 32 bits is a failure, while a hexadecimal
 * one wraps.
 */
#include "fuzz/ReferenceReading.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace tueftelmond::reference {
namespace {

constexpr std::string_view kDigits = "0123456789abcdef";
constexpr std::size_t kMostDecimalDigits = 10;  // 2147483648
constexpr std::size_t kMostHexDigits = 8;       // FFFFFFFF
constexpr std::int64_t kPatterns = std::int64_t{1} << 32;

bool CutOff(std::string_view& text, std::string_view start) {
    if (!text.starts_with(start)) return false;
    text.remove_prefix(start.size());
    return true;
}

char LowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The value of digits in the base, or nothing when one of them is not a digit of the base or
// when there are more significant digits than the base allows.
std::optional<std::int64_t> DigitsValue(std::string_view digits, std::size_t base,
                                        std::size_t most_significant) {
    const std::string_view allowed = kDigits.substr(0, base);
    for (const char c : digits) {
        if (allowed.find(LowerCase(c)) == std::string_view::npos) return std::nullopt;
    }
    // Leading zeros do not count towards the limit, so 000000000042 passes with two digits. An
    // empty view would give 0 here as well, which is why ReadInteger turns one away first.
    const std::size_t first_significant = digits.find_first_not_of('0');
    if (first_significant == std::string_view::npos) return 0;
    digits.remove_prefix(first_significant);
    if (digits.size() > most_significant) return std::nullopt;

    std::int64_t value = 0;
    for (const char c : digits) {
        value = value * static_cast<std::int64_t>(base) +
                static_cast<std::int64_t>(allowed.find(LowerCase(c)));
    }
    return value;
}

// Hexadecimal digits spell a bit pattern: whatever the sign made of it, the result is the
// 32-bit two's-complement value with the same low 32 bits.
std::int32_t WrapToInt32(std::int64_t value) {
    // The remainder keeps the sign of value, so a negative one is raised by 2^32: for -$FFFFFFFF,
    // -4294967295 becomes 1. $FFFFFFFF is above the largest int32 and becomes -1.
    std::int64_t pattern = value % kPatterns;
    if (pattern < 0) pattern += kPatterns;
    if (pattern > std::numeric_limits<std::int32_t>::max()) pattern -= kPatterns;
    return static_cast<std::int32_t>(pattern);
}

std::optional<std::int32_t> Hexadecimal(std::string_view digits, bool negative) {
    const std::optional<std::int64_t> pattern = DigitsValue(digits, 16, kMostHexDigits);
    if (!pattern) return std::nullopt;
    return WrapToInt32(negative ? -*pattern : *pattern);
}

std::optional<std::int32_t> Decimal(std::string_view digits, bool negative) {
    const std::optional<std::int64_t> magnitude = DigitsValue(digits, 10, kMostDecimalDigits);
    if (!magnitude) return std::nullopt;
    const std::int64_t value = negative ? -*magnitude : *magnitude;
    // The sign is already in, so -2147483648 is accepted although 2147483648 is not.
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::optional<std::int32_t> ReadInteger(std::string_view text) {
    std::string_view rest = text;
    // For nothing but spaces the search gives npos, and min turns it into the full length, since
    // remove_prefix must not go past the end.
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    const bool negative = CutOff(rest, "-");
    // Only one sign is cut off: in "+-5" the minus stays before the digits and fails there.
    if (!negative) CutOff(rest, "+");
    const bool hexadecimal = CutOff(rest, "$") || CutOff(rest, "x") || CutOff(rest, "X") ||
                             CutOff(rest, "0x") || CutOff(rest, "0X");
    if (rest.empty()) return std::nullopt;
    return hexadecimal ? Hexadecimal(rest, negative) : Decimal(rest, negative);
}

std::string FailureMessage(std::string_view text) {
    return "'" + std::string(text) + "' ist kein g\u00fcltiger Integerwert";
}

}  // namespace tueftelmond::reference
