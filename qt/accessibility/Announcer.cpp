/*
 * Turns a message into the name of a zero-sized widget, set while hidden so that showing it
 * carries the new name.
 */
#include "Announcer.h"

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName("Announcer");
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::Announce(const QString& message) {
    if (message.isEmpty()) {
        return;
    }
    hide();
    setAccessibleName(message);
    show();
}
