#include "CurrencyText.h"
#include "EntrySyntax.h"
#include "NetIncome.h"
#include "PeriodConversion.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const CurrencySettings dollars{"$", 0, 0, ",", ".", 2};

void ParseShortEntry(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseEntry("1733.333333"));
    }
}
BENCHMARK(ParseShortEntry);

// The longest text a period field hands on.
void ParseLongestEntry(benchmark::State& state) {
    const std::string text = std::string(200, '9') + ".5e-190";
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseEntry(text));
    }
}
BENCHMARK(ParseLongestEntry);

void WriteCurrencyText(benchmark::State& state) {
    const Extended amount = FromFigure(ToFigure(1234567.891L));
    for (auto _ : state) {
        benchmark::DoNotOptimize(CurrencyText(amount, dollars));
    }
}
BENCHMARK(WriteCurrencyText);

void WriteExponentForm(benchmark::State& state) {
    const Extended amount = FromFigure(ToFigure(-3e20L));
    for (auto _ : state) {
        benchmark::DoNotOptimize(CurrencyText(amount, dollars));
    }
}
BENCHMARK(WriteExponentForm);

// Everything one accepted entry with a tax bracket costs the core: parse, five gross
// figures, the net factor and five net currency texts.
void RecalculateWithBracket(benchmark::State& state) {
    for (auto _ : state) {
        const Figure entered = ToFigure(ParseEntry("10").value);
        const GrossFigures gross = ConvertPeriods(0, entered);
        const Figure netFactor = NetFactor(ToFigure(ParseEntry("15").value));
        for (const Figure& figure : gross) {
            benchmark::DoNotOptimize(CurrencyText(NetAmount(figure, netFactor), dollars));
        }
        benchmark::DoNotOptimize(NetComment(netFactor));
    }
}
BENCHMARK(RecalculateWithBracket);

} // namespace
