#pragma once

#include <QObject>

#include <functional>
#include <map>

class QWidget;

// Exit events for the controls of one window. A control's exit handler runs when the
// keyboard focus passes from it to another control of the same window (Tab, Shift+Tab or
// a click). Focus leaving for another window or application, a message box opening, or
// focus coming back on reactivation runs nothing. Qt's editingFinished is no substitute:
// it also fires when the window merely loses activation.
class ExitEvents : public QObject {
public:
    explicit ExitEvents(QObject* parent);

    void OnExit(QWidget* control, std::function<void()> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::map<const QObject*, std::function<void()>> handlers;
};
