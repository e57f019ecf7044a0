#include "QuitAfterFirstPaint.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace {

// measure_run names the moment it started the program, on the monotonic clock, so the
// program can tell how long it took to get its window on the screen.
void PrintTimeSinceLaunch() {
    const char* origin = std::getenv("MEASURE_RUN_ORIGIN_NS");
    if (origin == nullptr) {
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long nowNs = now.tv_sec * 1'000'000'000LL + now.tv_nsec;
    std::printf("%lld\n", (nowNs - std::atoll(origin)) / 1000);
    std::fflush(stdout);
}

class FirstPaintWatcher : public QObject {
public:
    explicit FirstPaintWatcher(QWidget* watchedWindow)
        : QObject(watchedWindow), window(watchedWindow) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window) {
            seen = true;
            // One paint pass draws every control of the window and then flushes it; a
            // queued call runs only once that pass has finished.
            QTimer::singleShot(0, qApp, [] {
                PrintTimeSinceLaunch();
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    QWidget* window;
    bool seen = false;
};

} // namespace

void QuitAfterFirstPaint(QWidget* window) {
    // Watching the whole application catches the paint of whichever control comes first.
    qApp->installEventFilter(new FirstPaintWatcher(window));
}
