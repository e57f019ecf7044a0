#pragma once

#include <QObject>
#include <QString>

#include <vector>

// One window that opened on its own while the monkey worked: normally the error box that
// reports an error escaping a handler.
struct SeenBox {
    QString kind; // the window's class
    QString title;
    QString text;
    bool critical = false;
    int buttons = 0;
    // Whether it blocks every window of the program, and whether another box was still
    // open when it showed.
    bool applicationModal = false;
    bool overAnotherBox = false;
};

// Watches the whole application for message boxes and other dialogs. Each one is noted
// and closed as soon as it shows: a message box by its OK button, as a user would, any
// other dialog by rejecting it. So a run never stalls on a modal window.
class ErrorBoxWatcher : public QObject {
public:
    ErrorBoxWatcher();
    ~ErrorBoxWatcher() override;

    // The boxes seen since the last call, oldest first.
    std::vector<SeenBox> TakeSeen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<SeenBox> seen;
};
