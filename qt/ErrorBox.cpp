#include "ErrorBox.h"

#include "Calculator.h"
#include "CoreText.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <exception>
#include <utility>

namespace {

// The errors whose box has not opened yet, oldest first, and whether a box is open now.
std::deque<QString> waitingErrors;
bool boxOpen = false;

void ShowBoxNow(const QString& message) {
    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    {
        QMessageBox box(QMessageBox::Critical, ApplicationTitle(), message, QMessageBox::Ok,
                        previouslyActive);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    }
    // Not every window system hands activation back when a modal box closes; asking once
    // the box's own deactivation has gone through brings the window back in any case.
    if (previouslyActive != nullptr) {
        QTimer::singleShot(0, previouslyActive, [previouslyActive] {
            if (previouslyActive->isVisible()) {
                previouslyActive->activateWindow();
            }
        });
    }
}

// One box after another. An error met while a box is open, say by an assistive tool that
// moves the focus, waits for the open box, whose caller shows it next.
void ShowWaitingErrors() {
    if (boxOpen) {
        return;
    }
    boxOpen = true;
    while (!waitingErrors.empty()) {
        const QString message = std::move(waitingErrors.front());
        waitingErrors.pop_front();
        ShowBoxNow(message);
    }
    boxOpen = false;
}

} // namespace

QString ApplicationTitle() {
    return QGuiApplication::applicationDisplayName();
}

void RunHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowErrorBox(FromCoreText(ErrorText(error)));
    }
}

void ShowErrorBox(const QString& message) {
    waitingErrors.push_back(message);
    // From the event loop, once the event being handled has returned: an assistive tool
    // whose call ran the handler has its reply before the box's own loop starts.
    QMetaObject::invokeMethod(qApp, ShowWaitingErrors, Qt::QueuedConnection);
}
