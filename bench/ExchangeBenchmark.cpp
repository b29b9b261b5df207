// Our conversions against the standard library's on the same inputs. Each benchmark walks a
// fixed set of mixed texts so that branch prediction cannot learn one length.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "exchange/IntegerText.hpp"

namespace {

const std::vector<std::string_view> kDecimalTexts = {
    "0",           "7",      "-3",      "42",       "-815",      "12345",      "-99999",
    "+1000",       "314159", "-271828", "16777216", "123456789", "-987654321", "2147483647",
    "-2147483648", "65536",  "-1",      "100",      "2024",      "-42",
};

// The same values after the prefix, for from_chars with base 16.
const std::vector<std::string_view> kHexTexts = {
    "$0",        "$7",        "$FF", "$1F",   "$abc",     "$FFFF",   "$12345", "$7FFFFFFF",
    "$DEADBEEF", "$80000000", "$10", "$CAFE", "$1000000", "$0F0F0F", "$A",     "$FFFFFFFF",
};

const std::vector<std::int32_t> kValues = {
    0,      7,       -3,       42,        -815,       12345,      -99999,          1000,
    314159, -271828, 16777216, 123456789, -987654321, 2147483647, -2147483647 - 1, 65536,
    -1,     100,     2024,     -42,
};

void BM_TextToInteger_Decimal(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string_view text : kDecimalTexts) {
            benchmark::DoNotOptimize(tueftelmond::TextToInteger(text));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kDecimalTexts.size()));
}

void BM_FromChars_Decimal(benchmark::State& state) {
    for (auto _ : state) {
        for (std::string_view text : kDecimalTexts) {
            // from_chars takes no plus sign; skip it so both sides read the same digits.
            if (text.front() == '+') text.remove_prefix(1);
            std::int32_t value = 0;
            const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(result.ec == std::errc{});
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kDecimalTexts.size()));
}

void BM_TextToInteger_Hex(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string_view text : kHexTexts) {
            benchmark::DoNotOptimize(tueftelmond::TextToInteger(text));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kHexTexts.size()));
}

void BM_FromChars_Hex(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string_view text : kHexTexts) {
            const std::string_view digits = text.substr(1);
            std::uint32_t value = 0;
            const auto result =
                std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
            benchmark::DoNotOptimize(result.ec == std::errc{});
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kHexTexts.size()));
}

void BM_IntegerToText(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::int32_t value : kValues) {
            benchmark::DoNotOptimize(tueftelmond::IntegerToText(value));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kValues.size()));
}

void BM_ToChars(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::int32_t value : kValues) {
            char buffer[11];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
            benchmark::DoNotOptimize(std::string(buffer, result.ptr));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kValues.size()));
}

BENCHMARK(BM_TextToInteger_Decimal);
BENCHMARK(BM_FromChars_Decimal);
BENCHMARK(BM_TextToInteger_Hex);
BENCHMARK(BM_FromChars_Hex);
BENCHMARK(BM_IntegerToText);
BENCHMARK(BM_ToChars);

}  // namespace

BENCHMARK_MAIN();
