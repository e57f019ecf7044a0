/*
 * Collects CPU times in one map while the benchmarks run and prints the comparisons from it at the
 * end. ReportRuns fills the map under each run's name, and Finalize reads it back through
 * Nanoseconds. A name without a time leaves its line out.
 */
#include "RatioReporter.h"

#include <cstdio>
#include <utility>

RatioReporter::RatioReporter(std::vector<Comparison> comparisons)
    : comparisons_(std::move(comparisons)) {}

void RatioReporter::AddLimit(std::string name, double nanoseconds) {
    limits_.emplace_back(std::move(name), nanoseconds);
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        const double perSecond = benchmark::GetTimeUnitMultiplier(run.time_unit);
        // The multiplier is units per second, so 2 us becomes 2 / 1e6 * 1e9 = 2000 ns. A later run
        // of the same name replaces the earlier one.
        nanoseconds_[run.benchmark_name()] = run.GetAdjustedCPUTime() / perSecond * 1e9;
    }
    ConsoleReporter::ReportRuns(runs);
}

double RatioReporter::Nanoseconds(const std::string& name) const {
    // With repetitions the library reports the median as a run of its own, with this suffix on the
    // name.
    if (const auto median = nanoseconds_.find(name + "_median"); median != nanoseconds_.end()) {
        return median->second;
    }
    const auto single = nanoseconds_.find(name);
    return single == nanoseconds_.end() ? 0 : single->second;
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::FILE* out = stdout;
    std::fputs("\nPaytrove against the C library (CPU time per call):\n", out);
    for (const Comparison& comparison : comparisons_) {
        const double ours = Nanoseconds(comparison.ours);
        const double theirs = Nanoseconds(comparison.theirs);
        // Zero means not measured, so this also keeps the ratio from dividing by zero.
        if (ours == 0 || theirs == 0) {
            continue;
        }
        std::fprintf(out, "  %-22s %8.1f ns   %-18s %8.1f ns   ratio %.2f (goal <= %.2f)\n",
                     comparison.ours.c_str(), ours, comparison.theirs.c_str(), theirs,
                     ours / theirs, comparison.goal);
    }
    for (const auto& [name, limit] : limits_) {
        if (const double ours = Nanoseconds(name); ours != 0) {
            std::fprintf(out, "  %-22s %8.1f ns   (goal < %.0f ns)\n", name.c_str(), ours, limit);
        }
    }
}
