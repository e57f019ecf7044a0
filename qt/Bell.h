#pragma once

#include <QObject>

// The system's default beep. Every beep of the program rings here, and whoever wants to
// know of one (a visual bell, a test) listens to rung().
class Bell : public QObject {
    Q_OBJECT

public:
    static Bell& Instance();

    void Ring();

signals:
    void rung();
};

// Rings the program's bell.
void Beep();
