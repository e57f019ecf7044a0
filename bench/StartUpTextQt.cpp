// A second yardstick for Paytrove's start-up: the least a Qt Widgets program does to show
// text, one label and one line edit in a window of the calculator's size. Against the
// empty window it shows what fonts and text drawing cost every program that has them.
#include "QuitAfterFirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(242, 145);
    QLabel label("Hourly:", &window);
    label.move(8, 8);
    QLineEdit field(&window);
    field.setGeometry(60, 4, 73, 21);
    QuitAfterFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
