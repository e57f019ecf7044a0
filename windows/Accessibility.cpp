/*
 * Attaches a description or a dialog role to window handles for screen readers. Both setters fetch
 * the shared service from PropertyServices and do nothing when it is null. The first call makes
 * the service, so COM must be initialised on that thread by then.
 */
#include "Accessibility.h"

#include <initguid.h>
#include <oleacc.h>

#include <string>

namespace {

// The annotation service, or nullptr where the system has none. Made once, on the GUI
// thread, which has COM initialised.
IAccPropServices* PropertyServices() {
    // A failure is kept too: later calls get nullptr without trying again.
    static IAccPropServices* const services = [] {
        IAccPropServices* made = nullptr;
        if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IAccPropServices, reinterpret_cast<void**>(&made)))) {
            return static_cast<IAccPropServices*>(nullptr);
        }
        return made;
    }();
    return services;
}

} // namespace

void SetAccessibleDescription(HWND control, std::wstring_view description) {
    if (IAccPropServices* services = PropertyServices()) {
        // The view may lack the terminating null that c_str supplies.
        const std::wstring text(description);
        services->SetHwndPropStr(control, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_DESCRIPTION,
                                 text.c_str());
    }
}

void SetDialogRole(HWND window) {
    if (IAccPropServices* services = PropertyServices()) {
        VARIANT role;
        VariantInit(&role);
        role.vt = VT_I4;
        role.lVal = ROLE_SYSTEM_DIALOG;
        services->SetHwndProp(window, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_ROLE, role);
    }
}
