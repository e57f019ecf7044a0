#include "MonkeyLog.h"

#include <QGuiApplication>

#include <array>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {

constexpr qsizetype actionsKept = 15;

// Stands for the action of a step until it is done and can be told.
const QString inProgress = "(the action under way)";

// The report as it stands, ready for a signal handler, which may only write bytes out.
std::array<char, 16384> crashReport;
std::size_t crashReportLength = 0;

constexpr int fatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
struct sigaction previousActions[std::size(fatalSignals)];

void TellCrash(int signal) {
    ssize_t written = write(STDERR_FILENO, crashReport.data(), crashReportLength);
    static_cast<void>(written);
    // Hand over to whoever handled the signal before, the test framework's stack dump
    // included, or else die of it as usual.
    for (std::size_t i = 0; i < std::size(fatalSignals); ++i) {
        if (fatalSignals[i] == signal) {
            sigaction(signal, &previousActions[i], nullptr);
        }
    }
    raise(signal);
}

} // namespace

void MonkeyLog::Begin(std::size_t step) {
    Record(step, inProgress);
}

MonkeyLog::MonkeyLog(std::uint64_t runSeed, std::size_t runSteps) : seed(runSeed), steps(runSteps) {
    struct sigaction action {};
    action.sa_handler = TellCrash;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(fatalSignals); ++i) {
        sigaction(fatalSignals[i], &action, &previousActions[i]);
    }
}

MonkeyLog::~MonkeyLog() {
    for (std::size_t i = 0; i < std::size(fatalSignals); ++i) {
        sigaction(fatalSignals[i], &previousActions[i], nullptr);
    }
}

void MonkeyLog::Record(std::size_t step, const QString& action) {
    if (step == lastStep && !lastActions.isEmpty() && lastActions.last().endsWith(inProgress)) {
        lastActions.removeLast();
    }
    lastStep = step;
    lastActions << QString("  step %1: %2").arg(step).arg(action);
    if (lastActions.size() > actionsKept) {
        lastActions.removeFirst();
    }
    const QByteArray report = ("\nThe monkey run crashed.\n" + Report() + "\n").toUtf8();
    crashReportLength = std::min(std::size_t(report.size()), crashReport.size());
    std::memcpy(crashReport.data(), report.constData(), crashReportLength);
}

QString MonkeyLog::Report() const {
    return QString("Seed %1, step %2 of %3. Replay with QT_QPA_PLATFORM=%4 "
                   "PAYTROVE_MONKEY_SEED=%1 PAYTROVE_MONKEY_STEPS=%2. The last actions:\n%5")
        .arg(seed)
        .arg(lastStep)
        .arg(steps)
        .arg(QGuiApplication::platformName(), lastActions.join('\n'));
}
