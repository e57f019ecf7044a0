#include "Announcer.h"

#include "CoreText.h"
#include "ProgramIdentity.h"
#include "SystemFunction.h"

#include <oleauto.h>
#include <uiautomationcore.h>

#include <string>

namespace {

// From Windows 10 version 1709's UI Automation, which MinGW-w64's headers do not have yet.
enum NotificationKind { NotificationKind_ActionCompleted = 2 };
enum NotificationProcessing { NotificationProcessing_ImportantMostRecent = 1 };

} // namespace

Announcer::Voice Announcer::voice = RaiseNotification;
Announcer::Listening Announcer::listening = UiaClientsListening;

Announcer::Announcer(HWND announcingWindow) : window(announcingWindow) {}

void Announcer::Announce(std::wstring_view message) const {
    if (!message.empty() && listening()) {
        voice(window, message);
    }
}

bool UiaClientsListening() {
    using Listening = BOOL(WINAPI*)();
    static const auto listening =
        SystemFunction<Listening>(L"uiautomationcore.dll", "UiaClientsAreListening");
    return listening != nullptr && listening();
}

void RaiseNotification(HWND window, std::wstring_view message) {
    using HostProvider = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
    using Raise = HRESULT(WINAPI*)(IRawElementProviderSimple*, NotificationKind,
                                   NotificationProcessing, BSTR, BSTR);
    static const auto hostProvider =
        SystemFunction<HostProvider>(L"uiautomationcore.dll", "UiaHostProviderFromHwnd");
    static const auto raise =
        SystemFunction<Raise>(L"uiautomationcore.dll", "UiaRaiseNotificationEvent");
    // OLE automation's strings, looked up too: a program nobody reads does not load it.
    using AllocString = BSTR(WINAPI*)(const OLECHAR*);
    using FreeString = void(WINAPI*)(BSTR);
    static const auto allocString = SystemFunction<AllocString>(L"oleaut32.dll", "SysAllocString");
    static const auto freeString = SystemFunction<FreeString>(L"oleaut32.dll", "SysFreeString");
    if (hostProvider == nullptr || raise == nullptr || allocString == nullptr ||
        freeString == nullptr) {
        return;
    }
    IRawElementProviderSimple* provider = nullptr;
    if (FAILED(hostProvider(window, &provider)) || provider == nullptr) {
        return;
    }
    const std::wstring text(message);
    BSTR displayString = allocString(text.c_str());
    // The program's results, one kind of notification, named after the program.
    const std::wstring activity = FromCoreText(programName) + L".Result";
    BSTR activityId = allocString(activity.c_str());
    // The latest result replaces any that has not been spoken yet.
    raise(provider, NotificationKind_ActionCompleted, NotificationProcessing_ImportantMostRecent,
          displayString, activityId);
    freeString(activityId);
    freeString(displayString);
    provider->Release();
}
