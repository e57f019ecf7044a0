#include "WindowsStartUp.h"

#include "AboutWindow.h"
#include "CalculatorWindow.h"
#include "EventLoop.h"
#include "ProgramCatalogue.h"

#include <commctrl.h>
#include <objbase.h>

void SetUpWindowsApplication() {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_BAR_CLASSES | ICC_TAB_CLASSES;
    InitCommonControlsEx(&controls);
    // The direction the catalogue's language is written in: Arabic and Hebrew mirror both
    // windows, which their window takes from the process.
    if (ProgramCatalogue().RightToLeft()) {
        SetProcessDefaultLayout(LAYOUT_RTL);
    }
}

void CreateWindowsForms() {
    MainForm = new TMainForm;
    // MainForm must exist first, since its handle is needed here.
    AboutBox = new TAboutBox(MainForm->Handle());
}

void DestroyWindowsForms() {
    // Both pointers are null after deletion, so a second call deletes nothing.
    delete AboutBox;
    AboutBox = nullptr;
    delete MainForm;
    MainForm = nullptr;
}

int RunWindowsForms(int showCommand) {
    ShowWindow(MainForm->Handle(), showCommand);
    UpdateWindow(MainForm->Handle());
    const int exitCode = DispatchUntilQuit();
    DestroyWindowsForms();
    return exitCode;
}
