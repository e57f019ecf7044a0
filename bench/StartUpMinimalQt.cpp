// The yardstick for Paytrove's start-up: the least a Qt Widgets program does to show a
// window, one empty window ending right after its first paint.
#include "QuitAfterFirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    // The size of Paytrove's calculator window, so both paint and hand over as many pixels.
    window.resize(242, 145);
    QuitAfterFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
