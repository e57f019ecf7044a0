#pragma once

#include <QWidget>

// Speaks short messages through assistive technology without showing anything: an empty
// child of a window that assistive technology sees as a notification named by the message.
// Each message shows it afresh, which is what screen readers such as Orca present.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    // Nothing for an empty message; the same message twice is spoken twice.
    void Announce(const QString& message);
};
