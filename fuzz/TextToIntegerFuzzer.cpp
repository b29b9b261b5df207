// TextToInteger on arbitrary bytes, held against a second, independent reading of the same
// rules: the same value or the same failure message. A value must also write back and read
// back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "exchange/IntegerText.hpp"
#include "fuzz/ReferenceReading.hpp"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

void CheckRoundTrip(std::int32_t value) {
    const std::string written = tueftelmond::IntegerToText(value);
    Check(tueftelmond::TextToInteger(written) == value);
    Check(tueftelmond::IntegerToText(tueftelmond::TextToInteger(written)) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = tueftelmond::reference::ReadInteger(text);
    try {
        const std::int32_t value = tueftelmond::TextToInteger(text);
        Check(expected == value);
        CheckRoundTrip(value);
    } catch (const tueftelmond::EConvertError& error) {
        const std::string message = tueftelmond::reference::FailureMessage(text);
        Check(!expected.has_value());
        Check(error.Message() == message);
        // what() is a C string and ends at the first NUL byte a pasted text may hold.
        Check(std::string_view(error.what()) == message.substr(0, message.find('\0')));
    }
    return 0;
}
