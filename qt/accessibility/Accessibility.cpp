#include "Accessibility.h"

#include "AccessibleLineEdit.h"
#include "WordSteps.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

const char blankCaptionProperty[] = "paytroveCaptionMayBeBlank";

// A top-level window. Its description is only what is set as such: Qt's default falls back
// to the tool tip, and the calculator window's tool tip is the rights notice, which a screen
// reader would then speak at every change of focus.
class AccessibleWindow : public QAccessibleWidget {
public:
    AccessibleWindow(QWidget* window, QAccessible::Role role) : QAccessibleWidget(window, role) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            return widget()->accessibleDescription();
        }
        return QAccessibleWidget::text(t);
    }
};

// A text label whose caption may be blank: named by its caption, or by nothing while that is
// blank.
class AccessibleBlankableLabel : public QAccessibleWidget {
public:
    explicit AccessibleBlankableLabel(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            QString name = widget()->accessibleName();
            if (name.isEmpty()) {
                name = static_cast<QLabel*>(widget())->text();
            }
            return name.trimmed().isEmpty() ? QString() : name;
        }
        return QAccessibleWidget::text(t);
    }
};

// A line edit entered from the keyboard selects its text while it takes the focus, so Qt
// reports the new selection before it reports the focus, and Orca 43 takes such selection
// news as a silent move of the focus: it then says nothing of the field. The same happens
// when the exit handler of the field being left writes into the field being entered. So the
// focus is reported as soon as Qt names the line edit that takes it, before either, and
// Qt's own report that follows is dropped, since a screen reader that sees the same focus
// twice skips the first.
QPointer<QObject> focusReportedEarly;

void DropRepeatedFocus(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus && focusReportedEarly != nullptr) {
        const bool repeated = event->object() == focusReportedEarly;
        focusReportedEarly = nullptr;
        if (repeated) {
            return;
        }
    }
    // On to the platform, as if no handler were installed. (Only table events do more in
    // updateAccessibility than hand the event on, and the windows have no table.)
    const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(self);
}

class FocusBeforeSelection : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool focusIn = event->type() == QEvent::FocusIn;
        if ((!focusIn && event->type() != QEvent::FocusOut) || !QAccessible::isActive()) {
            return false;
        }
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
            reason != Qt::ShortcutFocusReason) {
            return false;
        }
        // Qt names the control that takes the focus before it tells the one that loses it,
        // and application filters see that before the exit handlers do.
        QObject* taking = focusIn ? watched : QApplication::focusWidget();
        if (qobject_cast<QLineEdit*>(taking) != nullptr && taking != focusReportedEarly) {
            QAccessibleEvent focus(taking, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
            focusReportedEarly = taking;
        }
        return false;
    }
};

} // namespace

QAccessibleInterface* PaytroveAccessibleInterface(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("QLineEdit")) {
        // A spin box speaks for the line edit inside it.
        if (object->objectName() == QLatin1String("qt_spinbox_lineedit")) {
            return nullptr;
        }
        return new AccessibleLineEdit(static_cast<QLineEdit*>(widget));
    }
    if (className == QLatin1String("TMainForm")) {
        return new AccessibleWindow(widget, QAccessible::Window);
    }
    if (className == QLatin1String("TAboutBox")) {
        return new AccessibleWindow(widget, QAccessible::Dialog);
    }
    if (className == QLatin1String("Announcer")) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    if (className == QLatin1String("QLabel") && object->property(blankCaptionProperty).toBool()) {
        return new AccessibleBlankableLabel(static_cast<QLabel*>(widget));
    }
    return nullptr;
}

void InstallAccessibleInterfaces() {
    QAccessible::installFactory(PaytroveAccessibleInterface);
    qApp->installEventFilter(new FocusBeforeSelection(qApp));
    qApp->installEventFilter(new WordSteps(qApp));
    QAccessible::installUpdateHandler(DropRepeatedFocus);
}

void MarkCaptionMayBeBlank(QLabel* label) {
    label->setProperty(blankCaptionProperty, true);
}
