#include "ErrorBox.h"

#include "Calculator.h"
#include "CoreText.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <exception>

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
