// Our conversions against the standard library's, both sides on the same inputs. The large
// sets are drawn from a fixed seed with random lengths, signs and digits, too many for the
// branch predictor to learn; the small hand-picked sets stay as a second row to show what a
// predictable loop makes of the same code. By default every comparison is repeated ten times
// with the repetitions of all of them shuffled into one another, so that both sides of a
// ratio see the same state of the machine.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "exchange/IntegerText.hpp"

namespace {

struct InputSet {
    std::vector<std::string> decimal_texts;
    std::vector<std::string> hex_texts;  // a sign or none, "$", digits
    std::vector<std::int32_t> values;
};

constexpr std::size_t kLargeSetSize = 100'000;
constexpr std::mt19937_64::result_type kSeed = 20261222;

// The engine's numbers are the same on every standard library; its distributions are not.
class Draw {
public:
    std::uint64_t Below(std::uint64_t bound) { return engine_() % bound; }
    std::int64_t Between(std::int64_t low, std::int64_t high) {
        return low + static_cast<std::int64_t>(Below(static_cast<std::uint64_t>(high - low + 1)));
    }
    std::string_view Sign() {
        constexpr std::string_view kSigns[] = {"", "-", "+"};
        return kSigns[Below(3)];
    }

private:
    std::mt19937_64 engine_{kSeed};
};

// One to ten digits, leading zeros allowed, always within the range for the sign.
std::string RandomDecimalText(Draw& draw) {
    for (;;) {
        std::string text(draw.Sign());
        const std::size_t digits = 1 + draw.Below(10);
        std::int64_t magnitude = 0;
        for (std::size_t i = 0; i < digits; ++i) {
            const auto digit = static_cast<char>('0' + draw.Below(10));
            text += digit;
            magnitude = magnitude * 10 + (digit - '0');
        }
        if (magnitude <= (text.starts_with('-') ? 2147483648 : 2147483647)) return text;
    }
}

// One to eight digits, letters in either case.
std::string RandomHexText(Draw& draw) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text(draw.Sign());
    text += '$';
    const std::size_t digits = 1 + draw.Below(8);
    for (std::size_t i = 0; i < digits; ++i) {
        char digit = kDigits[draw.Below(16)];
        if (digit >= 'a' && draw.Below(2) == 0) digit = static_cast<char>(digit - 'a' + 'A');
        text += digit;
    }
    return text;
}

// As many values of each length from one to ten digits, either sign.
std::int32_t RandomValue(Draw& draw) {
    constexpr std::int64_t kPowersOfTen[] = {1,      10,      100,      1000,      10000,
                                             100000, 1000000, 10000000, 100000000, 1000000000};
    const std::int64_t low = kPowersOfTen[draw.Below(10)];
    const std::int64_t high = low == 1000000000 ? 2147483647 : low * 10 - 1;
    const std::int64_t magnitude = draw.Between(low == 1 ? 0 : low, high);
    return static_cast<std::int32_t>(draw.Below(2) == 0 ? magnitude : -magnitude);
}

InputSet LargeSet() {
    Draw draw;
    InputSet set;
    for (std::size_t i = 0; i < kLargeSetSize; ++i) {
        set.decimal_texts.push_back(RandomDecimalText(draw));
        set.hex_texts.push_back(RandomHexText(draw));
        set.values.push_back(RandomValue(draw));
    }
    return set;
}

InputSet SmallSet() {
    return {
        .decimal_texts = {"0",        "7",         "-3",         "42",         "-815",
                          "12345",    "-99999",    "+1000",      "314159",     "-271828",
                          "16777216", "123456789", "-987654321", "2147483647", "-2147483648",
                          "65536",    "-1",        "100",        "2024",       "-42"},
        .hex_texts = {"$0", "$7", "$FF", "$1F", "$abc", "$FFFF", "$12345", "$7FFFFFFF", "$DEADBEEF",
                      "$80000000", "$10", "$CAFE", "$1000000", "$0F0F0F", "$A", "$FFFFFFFF"},
        .values = {0,        7,         -3,         42,         -815,
                   12345,    -99999,    1000,       314159,     -271828,
                   16777216, 123456789, -987654321, 2147483647, -2147483647 - 1,
                   65536,    -1,        100,        2024,       -42},
    };
}

// from_chars takes no plus sign; skipping it is all the peer needs for our decimal texts. The
// peer skips the sign and the prefix without a branch, as ours does, so that the comparison is
// one of the digit loops.
std::int32_t FromCharsDecimal(std::string_view text) {
    text.remove_prefix(text.front() == '+');
    std::int32_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    benchmark::DoNotOptimize(result.ec == std::errc{});
    return value;
}

// The least the peer must do for a hexadecimal text: the sign, the "$", then the digits as a
// 32-bit pattern, negated with wrap-around as ours does.
std::int32_t FromCharsHex(std::string_view text) {
    const bool negative = text.front() == '-';
    const bool positive = text.front() == '+';
    text.remove_prefix(1 + (negative || positive));
    std::uint32_t pattern = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), pattern, 16);
    benchmark::DoNotOptimize(result.ec == std::errc{});
    return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
}

std::string ToCharsString(std::int32_t value) {
    char buffer[11];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void CountItems(benchmark::State& state, std::size_t items_per_pass) {
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(items_per_pass));
    state.counters["per_item"] = benchmark::Counter(
        static_cast<double>(items_per_pass),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <auto Read>
void ReadEveryText(benchmark::State& state, const std::vector<std::string>& texts) {
    for (auto _ : state) {
        for (const std::string& text : texts) benchmark::DoNotOptimize(Read(text));
    }
    CountItems(state, texts.size());
}

template <auto Write>
void WriteEveryValue(benchmark::State& state, const std::vector<std::int32_t>& values) {
    for (auto _ : state) {
        for (const std::int32_t value : values) benchmark::DoNotOptimize(Write(value));
    }
    CountItems(state, values.size());
}

void RegisterComparisons(const std::string& label, const InputSet& set) {
    benchmark::RegisterBenchmark(("Decimal/TextToInteger/" + label).c_str(),
                                 ReadEveryText<tueftelmond::TextToInteger>,
                                 std::cref(set.decimal_texts));
    benchmark::RegisterBenchmark(("Decimal/from_chars/" + label).c_str(),
                                 ReadEveryText<FromCharsDecimal>, std::cref(set.decimal_texts));
    benchmark::RegisterBenchmark(("Hex/TextToInteger/" + label).c_str(),
                                 ReadEveryText<tueftelmond::TextToInteger>,
                                 std::cref(set.hex_texts));
    benchmark::RegisterBenchmark(("Hex/from_chars/" + label).c_str(), ReadEveryText<FromCharsHex>,
                                 std::cref(set.hex_texts));
    benchmark::RegisterBenchmark(("Write/IntegerToText/" + label).c_str(),
                                 WriteEveryValue<tueftelmond::IntegerToText>,
                                 std::cref(set.values));
    benchmark::RegisterBenchmark(("Write/to_chars_string/" + label).c_str(),
                                 WriteEveryValue<ToCharsString>, std::cref(set.values));
}

}  // namespace

int main(int argc, char** argv) {
    const InputSet large = LargeSet();
    const InputSet small = SmallSet();
    RegisterComparisons("large", large);
    RegisterComparisons("small", small);

    // Flags given on the command line come later and win.
    std::vector<char*> arguments{argv[0]};
    char repetitions[] = "--benchmark_repetitions=10";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    arguments.insert(arguments.end(), {repetitions, interleaving, aggregates});
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());

    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
