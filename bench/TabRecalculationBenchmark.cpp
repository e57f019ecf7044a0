// Figures for what a person waits for after typing an amount: from the Tab key in a period
// field until all five fields show the new amounts, driven through the real widgets on
// Qt's offscreen platform. Every round enters a different amount, so every field really
// changes; only the Tab key and what it sets off are timed.
#include "AboutWindow.h"
#include "CalculatorWindow.h"
#include "CurrencySettings.h"
#include "OffscreenByDefault.h"
#include "QtStartUp.h"
#include "TestCurrencySettings.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// Counts the paints of one control, to know when a change has reached the screen.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* control) { control->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

// The windows as start-up leaves them, under fixed currency settings so the figures do not
// depend on the machine's locale. Opened once: every benchmark starts from the hourly field.
void OpenCalculator() {
    ProcessCurrencySettings() = TestCurrencySettings();
    CreateForms();
    MainForm->show();
    MainForm->activateWindow();
    if (!QTest::qWaitForWindowActive(MainForm)) {
        std::abort();
    }
}

// An hourly amount that differs from the previous one in every period's currency text, for
// the whole run: Google Benchmark calls each benchmark several times on the same windows.
QString FreshAmount() {
    static int round = 0;
    ++round;
    return QString("%1.%2").arg(10 + round / 100).arg(round % 100, 2, 10, QChar('0'));
}

// Every single Tab timed, in microseconds, by what was measured: Google Benchmark's own
// median is of each repetition's mean, the goal is about single Tabs.
std::map<std::string, std::vector<double>>& Samples() {
    static std::map<std::string, std::vector<double>> samples;
    return samples;
}

double Median(std::vector<double> samples) {
    auto middle = samples.begin() + samples.size() / 2;
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

void PrintMedians() {
    std::printf("\nOne Tab out of the hourly field, median of single Tabs:\n");
    for (const auto& [what, samples] : Samples()) {
        std::printf("  %-40s %8.1f us over %zu Tabs (goal < 1000 us)\n", what.c_str(),
                    Median(samples), samples.size());
    }
}

// Times one Tab out of the hourly field per iteration. With untilPainted the span runs on
// until the yearly field, the last one written, has been drawn again.
void TimeTab(benchmark::State& state, const std::string& what, const QString& bracket,
             bool untilPainted) {
    MainForm->Tax->setText(bracket);
    PaintCounter yearlyPaints(MainForm->Yrly);
    std::vector<double>& samples = Samples()[what];
    for (auto _ : state) {
        // Entering the field and typing happen before the clock starts.
        MainForm->Hrly->setFocus(Qt::TabFocusReason);
        MainForm->Hrly->setText(FreshAmount());
        // As typing would leave it: the window reads only a field the user has edited.
        MainForm->Hrly->setModified(true);
        const QString yearlyBefore = MainForm->Yrly->text();
        QCoreApplication::processEvents();
        const int paintsBefore = yearlyPaints.paints;

        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(MainForm->Hrly, Qt::Key_Tab);
        // Checked before waiting for the paint: fields that did not change are never redrawn.
        const bool rewritten =
            MainForm->Yrly->text() != yearlyBefore && QApplication::focusWidget() == MainForm->Dly;
        while (untilPainted && rewritten && yearlyPaints.paints == paintsBefore) {
            QCoreApplication::processEvents();
        }
        const std::chrono::duration<double> span = std::chrono::steady_clock::now() - start;

        if (!rewritten) {
            state.SkipWithError("the Tab did not rewrite the fields");
            break;
        }
        state.SetIterationTime(span.count());
        samples.push_back(span.count() * 1e6);
    }
}

void TabRewritesGrossAmounts(benchmark::State& state) {
    TimeTab(state, "until the five gross amounts are written", "", false);
}
// With a bracket, the gross texts are written and then overwritten with net ones.
void TabRewritesNetAmounts(benchmark::State& state) {
    TimeTab(state, "until the five net amounts are written", "15", false);
}
void TabRewritesAndRepaints(benchmark::State& state) {
    TimeTab(state, "until the window shows them", "", true);
}

void Configure(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(10)
        ->ReportAggregatesOnly(true);
}

BENCHMARK(TabRewritesGrossAmounts)->Apply(Configure);
BENCHMARK(TabRewritesNetAmounts)->Apply(Configure);
BENCHMARK(TabRewritesAndRepaints)->Apply(Configure);

} // namespace

int main(int argc, char* argv[]) {
    UseOffscreenUnlessAsked();
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    SetUpApplication();
    OpenCalculator();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintMedians();
    delete AboutBox;
    delete MainForm;
    return 0;
}
