#pragma once

#include <QByteArray>
#include <QtGlobal>

// The Qt benchmarks run headless, as the windows' tests do, unless QT_QPA_PLATFORM names
// another platform; call it before the application is made.
inline void UseOffscreenUnlessAsked() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}
