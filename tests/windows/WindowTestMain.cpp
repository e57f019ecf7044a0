#include "WindowTestSupport.h"

#include <gtest/gtest.h>

// The tests run on a Wine desktop of their own, which handles activation by a click and
// window frames the way Windows does, rather than straight on the X display.
int main(int argc, char** argv) {
    RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Wine\\Explorer\\Desktops", testDesktop, REG_SZ,
                    L"1280x1024", sizeof L"1280x1024");
    const HDESK desktop = CreateDesktopW(testDesktop, nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    SetThreadDesktop(desktop);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
