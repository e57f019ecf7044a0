#include "WindowTestSupport.h"

#include "Announcer.h"
#include "CalculatorWindow.h"
#include "SystemFunction.h"

#include <gtest/gtest.h>

namespace {

struct Heard {
    HWND window;
    std::wstring message;
};

std::vector<Heard> heard;

void Listen(HWND window, std::wstring_view message) {
    heard.push_back({window, std::wstring(message)});
}

const std::wstring gross10 = L"Gross Income: hourly $10.00, daily $80.00, weekly $400.00, "
                             L"monthly $1,733.33, yearly $20,800.00.";

// The window's announcer speaks through the listener in place of UI Automation, to a
// screen reader that has asked the window and listens.
class Announcements : public testing::Test {
protected:
    void SetUp() override {
        RestartForms();
        saved = Announcer::voice;
        savedListening = Announcer::listening;
        Announcer::voice = Listen;
        Announcer::listening = [] { return true; };
        SendMessageW(MainForm->Handle(), WM_GETOBJECT, 0, OBJID_CLIENT);
        heard.clear();
    }
    void TearDown() override {
        Announcer::voice = saved;
        Announcer::listening = savedListening;
    }

    static std::vector<std::wstring> Messages() {
        std::vector<std::wstring> messages;
        for (const Heard& each : heard) {
            EXPECT_EQ(each.window, MainForm->Handle());
            messages.push_back(each.message);
        }
        heard.clear();
        return messages;
    }

    Announcer::Voice saved = nullptr;
    Announcer::Listening savedListening = nullptr;
};

TEST_F(Announcements, EachOutcomeIsSpokenOnceWithWhatItShows) {
    Enter(MainForm->Hrly, L"10");
    EXPECT_EQ(Messages(), std::vector<std::wstring>{gross10});
    // Leaving a field that shows the same amounts again is no news (the rule is the
    // presenter's, tested in the core).
    PressKey(VK_TAB);
    EXPECT_EQ(Messages(), std::vector<std::wstring>{});
    Enter(MainForm->Tax, L"100");
    EXPECT_EQ(Messages(), std::vector<std::wstring>{
                              L"Net Income: hourly $0.00, daily $0.00, weekly $0.00, monthly "
                              L"$0.00, yearly $0.00. Get real, it's never THAT bad!"});
}

// Wine, like Windows before 10 version 1709, has no UI Automation notifications: the
// program looks the function up, finds nothing, and goes on without a word.
TEST(Announcer, AMissingNotificationFunctionCostsNothing) {
    RestartForms();
    using Raise = HRESULT(WINAPI*)(void*, int, int, BSTR, BSTR);
    const bool missing =
        SystemFunction<Raise>(L"uiautomationcore.dll", "UiaRaiseNotificationEvent") == nullptr;
    RaiseNotification(MainForm->Handle(), L"Gross Income: hourly $10.00.");
    Announcer(MainForm->Handle()).Announce(L"");
    EXPECT_EQ(SystemFunction<Raise>(L"no-such-library.dll", "Anything"), nullptr);
    EXPECT_EQ(SystemFunction<Raise>(L"user32.dll", "NoSuchFunction"), nullptr);
    if (!missing) {
        GTEST_SKIP() << "this system has UI Automation notifications";
    }
    Enter(MainForm->Hrly, L"10");
    EXPECT_EQ(Text(MainForm->Yrly), L"$20,800.00");
}

} // namespace
