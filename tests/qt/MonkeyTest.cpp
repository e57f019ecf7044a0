#include "UiTestMain.h"
#include "UiTestSupport.h"

#include "AboutWindow.h"
#include "CalculatorWindow.h"
#include "CurrencySettings.h"
#include "ErrorBoxWatcher.h"
#include "MonkeyLog.h"
#include "MonkeyOracle.h"
#include "MonkeyRandom.h"
#include "MonkeyUser.h"
#include "MonkeyWindowChecks.h"
#include "TestCurrencySettings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QTest>

#include <cstdint>
#include <cstdio>
#include <vector>

// A monkey at the keyboard and mouse: a long, seeded run of random user actions on both
// windows, checked after every step. The run is bounded, so it belongs to every test run;
// PAYTROVE_MONKEY_SEED and PAYTROVE_MONKEY_STEPS choose another or a longer one, and a
// failure tells the seed and step that replay it. PAYTROVE_MONKEY_TRACE=1 prints every
// step as it is taken.
namespace {

constexpr std::uint64_t defaultSeed = 1;
constexpr std::size_t defaultSteps = 5000;

// Now and then the program starts afresh, so that the states right after start (no salary
// yet, the welcome text) come round again, each time under other regional settings.
constexpr std::size_t restartOneIn = 400;

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    bool valid = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&valid);
    return valid ? value : fallback;
}

struct NamedSettings {
    const char* name;
    CurrencySettings settings;
};

// Regional settings whose currency texts the entry syntax rejects, and some whose texts it
// accepts (no symbol, no grouping below a thousand), so that leaving an unedited field
// recalculates from the amount it shows.
const std::vector<NamedSettings> regionalSettings = {
    {"dollar", TestCurrencySettings()},
    {"plain-number", {"", 0, 1, ",", ".", 2}},
    {"euro", {"\u20ac", 3, 8, ".", ",", 2}},
    {"krona", {"kr", 2, 12, "\u00a0", ",", 0}},
    {"plain-three-decimals", {"", 1, 5, "'", ".", 3}},
    {"yen", {"\u00a5", 0, 1, ",", ".", 0}},
};

QString Restart(MonkeyRandom& random) {
    RestartForms();
    const NamedSettings& chosen = random.Pick(regionalSettings);
    ProcessCurrencySettings() = chosen.settings;
    return QString("starts afresh under the %1 regional settings").arg(chosen.name);
}

// The system's regional settings change while the program runs: what the fields show
// stays, and the next currency text follows the new settings.
QString ChangeSettings(MonkeyRandom& random) {
    const NamedSettings& chosen = random.Pick(regionalSettings);
    ProcessCurrencySettings() = chosen.settings;
    return QString("the regional settings change to %1").arg(chosen.name);
}

// Lets the window system catch up with an action: pending events run and the window that
// should now be active becomes so. A window that stays inactive is for the checks to tell.
void Settle(QWidget* activeWindow) {
    QCoreApplication::processEvents();
    static_cast<void>(QTest::qWaitFor(
        [activeWindow] {
            QWidget* active = QApplication::activeWindow();
            return activeWindow == nullptr ? active == MainForm || active == AboutBox
                                           : active == activeWindow;
        },
        2000));
}

// The offscreen platform warns each time a menu grabs the keyboard or a window is raised,
// which a monkey does thousands of times; everything else still gets through.
class QuietPlatformWarnings {
public:
    QuietPlatformWarnings() { previous = qInstallMessageHandler(Filter); }
    ~QuietPlatformWarnings() { qInstallMessageHandler(previous); }

private:
    static void Filter(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type != QtWarningMsg || !text.startsWith("This plugin does not support")) {
            previous(type, context, text);
        }
    }
    static inline QtMessageHandler previous = nullptr;
};

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void randomUserActionsKeepBothWindowsRight() {
        const std::uint64_t seed = FromEnvironment("PAYTROVE_MONKEY_SEED", defaultSeed);
        const std::size_t steps = FromEnvironment("PAYTROVE_MONKEY_STEPS", defaultSteps);
        qInfo("Monkey run with seed %llu, %zu steps", static_cast<unsigned long long>(seed), steps);
        // Every action as it happens, for following a replayed run.
        const bool trace = qEnvironmentVariableIsSet("PAYTROVE_MONKEY_TRACE");
        QuietPlatformWarnings quiet;
        MonkeyRandom random(seed);
        MonkeyUser user(random);
        MonkeyLog log(seed, steps);
        ErrorBoxWatcher boxes;
        WindowsBaseline baseline;
        QMap<QString, int> ways;
        QElapsedTimer clock;
        clock.start();
        for (std::size_t step = 1; step <= steps; ++step) {
            if (step == 1 || random.OneIn(restartOneIn)) {
                log.Record(step, Restart(random));
                if (QTest::currentTestFailed()) {
                    QFAIL(qPrintable(log.Report()));
                }
                baseline = TakeBaseline();
                boxes.TakeSeen();
            } else if (random.OneIn(restartOneIn)) {
                log.Record(step, ChangeSettings(random));
            }
            const CalculatorSnapshot before = TakeSnapshot();
            log.Begin(step);
            MonkeyAction action = user.Act();
            log.Record(step, action.description);
            // An error box may be posted to the event loop by the event that caused it: let
            // it open, and the watcher close it, before the boxes of this step are counted.
            QCoreApplication::processEvents();
            const std::vector<SeenBox> seen = boxes.TakeSeen();
            if (!seen.empty() && action.aboutShown == true) {
                // The click on About that made an exit handler fail may be lost with the
                // error box; the about window then stays as it was.
                action.aboutShown.reset();
                action.activeWindow = nullptr;
            }
            Settle(action.activeWindow);
            if (action.resized) {
                baseline.calculatorSize = MainForm->size();
            }
            if (action.aboutMoved) {
                baseline.aboutPlace = AboutBox->pos();
            }
            StepVerdict verdict = CheckStep(before, TakeSnapshot(), seen);
            verdict.problems << CheckWindows(baseline, action);
            if (trace) {
                // Straight out: the test framework stops passing messages on after a few
                // thousand.
                std::fprintf(stderr, "step %zu: %s [%s]\n", step,
                             action.description.toUtf8().constData(),
                             verdict.way.toUtf8().constData());
            }
            if (!verdict.problems.isEmpty()) {
                QFAIL(qPrintable(verdict.problems.join('\n') + '\n' + log.Report()));
            }
            ++ways[verdict.way];
        }
        QStringList tally;
        for (auto way = ways.cbegin(); way != ways.cend(); ++way) {
            tally << QString("  %1: %2").arg(way.key()).arg(way.value());
        }
        qInfo("Monkey run with seed %llu: %zu steps in %.1f s, by way through the handlers:\n%s",
              static_cast<unsigned long long>(seed), steps, double(clock.elapsed()) / 1000,
              qPrintable(tally.join('\n')));
    }
};

UI_TEST_MAIN(MonkeyTest)

#include "MonkeyTest.moc"
