#pragma once

#include <QObject>

// Makes the word keys of every line edit (Ctrl+Left and Ctrl+Right, with Shift to select,
// Ctrl+Backspace and Ctrl+Delete to delete) step over the words the edit boxes report to
// assistive technology (see NextWordStep). Qt's own steps stop at every punctuation mark,
// so the caret went $|17|.|50 while a screen reader was told of "$" and "17.50", and spoke
// "1" and "." where a person expects the amount. Installed on the application.
class WordSteps : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
