/*
 * Keeps one top-level window, even when it has a parent, that OK hides rather than destroys.
 */
#include "Unit2.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("AboutBox");
    setWindowTitle("About Paytrove");
}

void TAboutBox::ShowInFront() {
    show();
    raise();
    activateWindow();
}

void TAboutBox::OKButtonClick() { hide(); }
