// Properties of TextToInteger on arbitrary bytes: a value must write back and read back to
// itself, and a failure must quote the whole input inside the fixed message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "exchange/IntegerText.hpp"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const std::int32_t value = tueftelmond::TextToInteger(text);
        const std::string written = tueftelmond::IntegerToText(value);
        Check(tueftelmond::TextToInteger(written) == value);
        Check(tueftelmond::IntegerToText(tueftelmond::TextToInteger(written)) == written);
    } catch (const tueftelmond::EConvertError& error) {
        const std::string expected =
            "'" + std::string(text) + "' ist kein g\u00fcltiger Integerwert";
        Check(error.Message() == expected);
    }
    return 0;
}
