// The core's speed, each service side by side with the C library on the same inputs:
// reading entry texts against strtold, currency text against snprintf("%'.2Lf") under
// en_US.UTF-8, and a whole recalculation per entry. The ratios are printed at the end.
#include "CurrencyText.h"
#include "EntrySyntax.h"
#include "ExtendedLiteral.h"
#include "NetIncome.h"
#include "PeriodConversion.h"
#include "RatioReporter.h"
#include "RealisticEntries.h"
#include "TestCurrencySettings.h"
#include "X87Oracle.h"

#include <benchmark/benchmark.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr std::size_t entryCount = 10'000;
const CurrencySettings dollars = TestCurrencySettings();

const std::vector<std::string>& Entries() {
    static const std::vector<std::string> entries = RealisticEntries(entryCount);
    return entries;
}

// The amounts the calculator would write back for those entries: their stored figures.
const std::vector<Extended>& Amounts() {
    static const std::vector<Extended> amounts = [] {
        std::vector<Extended> values;
        for (const std::string& text : Entries()) {
            values.push_back(FromFigure(ToFigure(ParseEntry(text).value)));
        }
        return values;
    }();
    return amounts;
}

// The same amounts in the host's long double, for the C library: the x87's own format on
// x86-64, and elsewhere as near as the host's format comes.
const std::vector<long double>& HostAmounts() {
    static const std::vector<long double> amounts = [] {
        std::vector<long double> values;
        for (const Extended& amount : Amounts()) {
#ifdef PAYTROVE_HAS_X87
            values.push_back(x87::FromBits(BitsOf(amount)));
#else
            const ExtendedBits bits = BitsOf(amount);
            const long double magnitude = std::ldexp(static_cast<long double>(bits.significand),
                                                     int{bits.biasedExponent} - extendedBias - 63);
            values.push_back(bits.negative ? -magnitude : magnitude);
#endif
        }
        return values;
    }();
    return amounts;
}

// Each iteration takes the next input, so a time per iteration is a time per call.
template <typename Input, typename Work>
void OverInputs(benchmark::State& state, const std::vector<Input>& inputs, Work work) {
    std::size_t next = 0;
    for (auto _ : state) {
        work(inputs[next]);
        next = next + 1 == inputs.size() ? 0 : next + 1;
    }
}

void ParseEntryToFigure(benchmark::State& state) {
    OverInputs(state, Entries(), [](const std::string& text) {
        benchmark::DoNotOptimize(ToFigure(ParseEntry(text).value));
    });
}
BENCHMARK(ParseEntryToFigure);

void CLibraryStrtold(benchmark::State& state) {
    OverInputs(state, Entries(), [](const std::string& text) {
        char* end = nullptr;
        benchmark::DoNotOptimize(std::strtold(text.c_str(), &end));
        benchmark::DoNotOptimize(end);
    });
}
BENCHMARK(CLibraryStrtold);

void CurrencyTextOfAmount(benchmark::State& state) {
    OverInputs(state, Amounts(),
               [](Extended amount) { benchmark::DoNotOptimize(CurrencyText(amount, dollars)); });
}
BENCHMARK(CurrencyTextOfAmount);

// The ' flag (group the thousands) is POSIX, not ISO C, which is what g++ warns about.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat"
void CLibrarySnprintf(benchmark::State& state) {
    OverInputs(state, HostAmounts(), [](long double amount) {
        char text[64];
        benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%'.2Lf", amount));
        benchmark::DoNotOptimize(text);
    });
}
#pragma GCC diagnostic pop
BENCHMARK(CLibrarySnprintf);

// What one accepted entry costs the core: parse, five figures, five currency texts.
void Recalculation(benchmark::State& state) {
    std::size_t period = 0;
    OverInputs(state, Entries(), [&period](const std::string& text) {
        const GrossFigures gross =
            ConvertPeriods(allPeriods[period], ToFigure(ParseEntry(text).value));
        for (const Figure& figure : gross) {
            benchmark::DoNotOptimize(CurrencyText(FromFigure(figure), dollars));
        }
        period = (period + 1) % periodCount;
    });
}
BENCHMARK(Recalculation);

// The same with a tax bracket: the net factor, five net texts and the comment.
void RecalculationWithBracket(benchmark::State& state) {
    const Figure netFactor = NetFactor(ToFigure(ParseEntry("15").value));
    OverInputs(state, Entries(), [&netFactor](const std::string& text) {
        const GrossFigures gross = ConvertPeriods(Period::hourly, ToFigure(ParseEntry(text).value));
        for (const Figure& figure : gross) {
            benchmark::DoNotOptimize(CurrencyText(NetAmount(figure, netFactor), dollars));
        }
        benchmark::DoNotOptimize(NetComment(netFactor));
    });
}
BENCHMARK(RecalculationWithBracket);

// The slow paths: the longest text a period field hands on, and the exponent form.
void ParseLongestEntry(benchmark::State& state) {
    const std::string text = std::string(200, '9') + ".5e-190";
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseEntry(text));
    }
}
BENCHMARK(ParseLongestEntry);

// A pasted text of a million digits, which the field cuts to 255 but a fuzzer does not.
void ParseMillionNines(benchmark::State& state) {
    const std::string text(1'000'000, '9');
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseEntry(text));
    }
}
BENCHMARK(ParseMillionNines)->Unit(benchmark::kMillisecond);

void WriteExponentForm(benchmark::State& state) {
    const Extended amount = FromFigure(ToFigure(-3e20_ext));
    for (auto _ : state) {
        benchmark::DoNotOptimize(CurrencyText(amount, dollars));
    }
}
BENCHMARK(WriteExponentForm);

} // namespace

int main(int argc, char** argv) {
    if (std::setlocale(LC_ALL, "en_US.UTF-8") == nullptr) {
        std::fputs("en_US.UTF-8 is missing: snprintf runs without grouping\n", stderr);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // Reading and storing an entry, in the program's own arithmetic, takes at most half of
    // strtold's time, and a currency text at most half of snprintf's.
    RatioReporter reporter({
        {"ParseEntryToFigure", "CLibraryStrtold", 0.5},
        {"CurrencyTextOfAmount", "CLibrarySnprintf", 0.5},
    });
    reporter.AddLimit("Recalculation", 1000.0);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
