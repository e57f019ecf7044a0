#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console report, followed by how each of our services compares with its C library
// counterpart and how whole operations compare with their time budgets. Figures only:
// nothing here passes or fails.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Comparison {
        std::string ours;
        std::string theirs;
        double goal; // ours / theirs at most
    };

    explicit RatioReporter(std::vector<Comparison> comparisons);

    // A benchmark whose time per iteration should stay below the given nanoseconds.
    void AddLimit(std::string name, double nanoseconds);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    // Nanoseconds of CPU time per iteration; the median when repetitions ran.
    double Nanoseconds(const std::string& name) const;

    std::vector<Comparison> comparisons_;
    std::vector<std::pair<std::string, double>> limits_;
    std::map<std::string, double> nanoseconds_;
};
