#include "ExitEvents.h"

#include "ErrorBox.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

ExitEvents::ExitEvents(QObject* parent) : QObject(parent) {}

void ExitEvents::OnExit(QWidget* control, std::function<void()> handler) {
    handlers[control] = std::move(handler);
    control->installEventFilter(this);
}

bool ExitEvents::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusOut) {
        return false;
    }
    // Qt names the control that receives the focus before it tells the one that loses it,
    // and before the receiver selects its text for a Tab: so the handler runs first, as
    // if the focus had not moved yet, and what it writes is selected afterwards.
    auto* control = static_cast<QWidget*>(watched);
    const QWidget* receiver = QApplication::focusWidget();
    if (receiver == nullptr || receiver == control || receiver->window() != control->window()) {
        return false;
    }
    const auto exit = handlers.find(control);
    if (exit != handlers.end()) {
        RunHandler(exit->second);
    }
    return false;
}
