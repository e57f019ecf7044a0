/*
 * Stores descriptions and dialog marks per window until Deliver runs, then sends them, and any
 * later ones, through the replaceable setters in the service table. The default setters write to
 * the window's client object through one shared COM service and do nothing when that service could
 * not be made.
 */
#include "Accessibility.h"

#include <initguid.h>
#include <oleacc.h>

namespace {

// The annotation service, or nullptr where the system has none. Made once, on the GUI
// thread, which has COM initialised.
IAccPropServices* PropertyServices() {
    // The lambda runs on the first call only, so a failed creation is remembered as null and not
    // tried again.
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

Annotations::Service Annotations::service = {SetAccessibleDescription, SetDialogRole};

void Annotations::Describe(HWND control, std::wstring_view description) {
    if (delivered) {
        service.describe(control, description);
    } else {
        descriptions.emplace_back(control, description);
    }
}

void Annotations::MakeDialog(HWND window) {
    if (delivered) {
        service.makeDialog(window);
    } else {
        dialogs.push_back(window);
    }
}

void Annotations::Deliver() {
    if (delivered) {
        return;
    }
    // Set before the loops, so that an annotation added while a setter runs goes straight to the
    // service instead of growing the vector being walked.
    delivered = true;
    for (const auto& [control, description] : descriptions) {
        service.describe(control, description);
    }
    for (const HWND window : dialogs) {
        service.makeDialog(window);
    }
    descriptions.clear();
    dialogs.clear();
}

void SetAccessibleDescription(HWND control, std::wstring_view description) {
    if (IAccPropServices* services = PropertyServices()) {
        // A string_view need not end in a null character, which SetHwndPropStr relies on, hence
        // the copy.
        const std::wstring text(description);
        services->SetHwndPropStr(control, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_DESCRIPTION,
                                 text.c_str());
    }
}

void SetDialogRole(HWND window) {
    if (IAccPropServices* services = PropertyServices()) {
        // A VARIANT made by hand rather than with VariantInit, which would load OLE
        // automation for nothing more.
        VARIANT role{};
        role.vt = VT_I4;
        role.lVal = ROLE_SYSTEM_DIALOG;
        services->SetHwndProp(window, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_ROLE, role);
    }
}
