/*
 * Sounds the system beep, then emits rung(), through one shared Bell.
 */
#include "Bell.h"

#include <QApplication>

Bell& Bell::Instance() {
    static Bell bell;
    return bell;
}

void Bell::Ring() {
    QApplication::beep();
    emit rung();
}

void Beep() {
    Bell::Instance().Ring();
}
