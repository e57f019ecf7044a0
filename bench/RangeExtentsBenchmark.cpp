// Figures for what a screen reader waits for when it asks where a range of an edit box's text
// lies on the screen. Qt's accessibility bridge answers that by asking the edit box for the
// rectangle of every character in the range, one by one, and joining them; the benchmark asks
// the same way, through the edit box's accessible interface, on the longest text a line edit
// holds: 32,767 characters, plain digits or letters each with a combining mark.
#include "Accessibility.h"
#include "OffscreenByDefault.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int longestText = 32767;

QString Repeated(const QString& piece) {
    QString text;
    while (text.size() < longestText) {
        text += piece;
    }
    text.truncate(longestText);
    return text;
}

QLineEdit& Field() {
    // Made once and left to the end of the process: a static widget would be destroyed after
    // the application, which a widget must not outlive.
    static QWidget* window = new QWidget;
    static QLineEdit* field = [] {
        auto* lineEdit = new QLineEdit(window);
        lineEdit->setGeometry(10, 10, 180, 24);
        window->resize(200, 44);
        window->show();
        if (!QTest::qWaitForWindowExposed(window)) {
            std::abort();
        }
        return lineEdit;
    }();
    return *field;
}

const QString& TextOf(int64_t kind) {
    static const QString digits = Repeated("9");
    static const QString marked = Repeated("a\u0301");
    return kind == 0 ? digits : marked;
}

// The extents of [start, end) as the bridge works them out: the rectangles of start to end,
// the offset at the end included, joined.
QRect RangeExtents(QAccessibleTextInterface* text, int start, int end) {
    QRect extents = text->characterRect(start);
    for (int offset = start + 1; offset <= end; ++offset) {
        extents |= text->characterRect(offset);
    }
    return extents;
}

// Arguments: the text (0 plain digits, 1 with combining marks) and the range's length.
void RangeExtentsOfTheLongestText(benchmark::State& state) {
    QLineEdit& field = Field();
    field.setText(TextOf(state.range(0)));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&field)->textInterface();
    const int length = int(state.range(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(RangeExtents(text, 0, length));
    }
    state.SetLabel(state.range(0) == 0 ? "digits" : "combining marks");
}

// One character's rectangle in the middle of the longest text, asked anew each time.
void CharacterRectOfTheLongestText(benchmark::State& state) {
    QLineEdit& field = Field();
    field.setText(TextOf(state.range(0)));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&field)->textInterface();
    for (auto _ : state) {
        benchmark::DoNotOptimize(text->characterRect(longestText / 2));
    }
    state.SetLabel(state.range(0) == 0 ? "digits" : "combining marks");
}

BENCHMARK(CharacterRectOfTheLongestText)
    ->ArgsProduct({{0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(RangeExtentsOfTheLongestText)
    ->ArgsProduct({{0, 1}, {100, 4000, longestText}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char* argv[]) {
    UseOffscreenUnlessAsked();
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    InstallAccessibleInterfaces();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
