#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

// The last actions of a monkey run, with the seed and step that replay them. The report
// is told when a check fails, and also, straight to the error output, when the process
// dies of a signal: a crash leaves no other trace of how it came about.
class MonkeyLog {
public:
    MonkeyLog(std::uint64_t runSeed, std::size_t runSteps);
    ~MonkeyLog();

    // Notes that a step begins, so that a crash during its action names it.
    void Begin(std::size_t step);
    // Notes what the step did, in place of its beginning.
    void Record(std::size_t step, const QString& action);

    // The seed, the step count that reaches the last recorded step, and the last actions.
    QString Report() const;

private:
    std::uint64_t seed;
    std::size_t steps;
    std::size_t lastStep = 0;
    QStringList lastActions;
};
