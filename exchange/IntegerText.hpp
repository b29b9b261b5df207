#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tueftelmond {

// Raised when a text is not a whole number. The message quotes the text, and a pasted text
// may hold a NUL byte, which what() as a C string would cut off; Message() has every byte.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string& message);

    const std::string& Message() const noexcept;

private:
    // Shared so that copying the exception cannot throw.
    std::shared_ptr<const std::string> message_;
};

// Reads a decimal or hexadecimal ("$1F", "x1F", "0x1F") whole number. Leading spaces and
// one sign are allowed; anything else makes it throw EConvertError.
std::int32_t TextToInteger(std::string_view text);

// Plain decimal: a minus for negative values, never a plus, no leading zeros.
std::string IntegerToText(std::int32_t value);

}  // namespace tueftelmond
