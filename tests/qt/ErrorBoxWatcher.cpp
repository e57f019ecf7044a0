/*
 * Filters the whole application's events through qApp and notes a dialog as a SeenBox at its Show
 * event, before its own loop runs. A zero timer then closes it, and both steps append to the one
 * list that TakeSeen empties. Events are passed on untouched, so the dialogs behave as they would
 * unwatched.
 */
#include "ErrorBoxWatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <utility>

ErrorBoxWatcher::ErrorBoxWatcher() {
    qApp->installEventFilter(this);
}

ErrorBoxWatcher::~ErrorBoxWatcher() {
    qApp->removeEventFilter(this);
}

std::vector<SeenBox> ErrorBoxWatcher::TakeSeen() {
    return std::exchange(seen, {});
}

bool ErrorBoxWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show) {
        return false;
    }
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog == nullptr) {
        return false;
    }
    SeenBox box;
    box.kind = QString::fromLatin1(dialog->metaObject()->className());
    box.title = dialog->windowTitle();
    auto* message = qobject_cast<QMessageBox*>(dialog);
    if (message != nullptr) {
        box.text = message->text();
        box.critical = message->icon() == QMessageBox::Critical;
        box.buttons = int(message->buttons().size());
    }
    box.applicationModal = dialog->windowModality() == Qt::ApplicationModal;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        // Only visible dialogs count, so a second box opened while the first is up gives true, but
        // a plain window behind it doesn't.
        box.overAnotherBox |=
            window != dialog && window->isVisible() && qobject_cast<const QDialog*>(window);
    }
    seen.push_back(box);
    // Closed once its own modal loop runs, which is where a user would meet it.
    QTimer::singleShot(0, dialog, [this, dialog = QPointer<QDialog>(dialog)] {
        // The QPointer turns null if the dialog is deleted before the timer fires; one already
        // closed is left alone too.
        if (dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        auto* messageBox = qobject_cast<QMessageBox*>(dialog);
        QAbstractButton* ok = messageBox == nullptr ? nullptr : messageBox->button(QMessageBox::Ok);
        if (ok == nullptr) {
            dialog->reject();
            return;
        }
        QTest::mouseClick(ok, Qt::LeftButton);
        // The click can close or even delete the box, so the pointer is tested again before it is
        // used.
        if (dialog != nullptr && dialog->isVisible()) {
            SeenBox stuck;
            stuck.kind = "a box still open after its OK button";
            stuck.title = dialog->windowTitle();
            seen.push_back(stuck);
            dialog->reject();
        }
    });
    return false;
}
