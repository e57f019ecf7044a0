/*
 * Subclasses each watched edit box and derives exit events from its focus messages. The subclass
 * receives a pointer to the box's entry in the map, whose nodes stay in place when further boxes
 * are added; a container that moves its elements would leave those pointers dangling.
 */
#include "ExitEvents.h"

#include <commctrl.h>

namespace {

bool SameWindow(HWND control, HWND other) {
    return other != nullptr && other != control &&
           GetAncestor(other, GA_ROOT) == GetAncestor(control, GA_ROOT);
}

} // namespace

// The subclasses point into the map, so they must come off before it is destroyed.
ExitEvents::~ExitEvents() {
    for (const auto& [control, entry] : watched) {
        RemoveWindowSubclass(control, Subclass, 0);
    }
}

void ExitEvents::OnExit(HWND editBox, std::function<void()> handler) {
    Watched& entry = watched[editBox];
    entry.handler = std::move(handler);
    SetWindowSubclass(editBox, Subclass, 0, reinterpret_cast<DWORD_PTR>(&entry));
}

LRESULT CALLBACK ExitEvents::Subclass(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR data) {
    auto& entry = *reinterpret_cast<Watched*>(data);
    switch (message) {
    case WM_KILLFOCUS: {
        const LRESULT result = DefSubclassProc(control, message, wParam, lParam);
        // Here wParam is the window gaining the focus, null if it belongs to another program.
        if (SameWindow(control, reinterpret_cast<HWND>(wParam))) {
            entry.handler();
        }
        return result;
    }
    case WM_LBUTTONDOWN: {
        // The box takes the focus while it handles the button; remember why.
        entry.clicked = true;
        const LRESULT result = DefSubclassProc(control, message, wParam, lParam);
        entry.clicked = false;
        return result;
    }
    case WM_SETFOCUS: {
        const LRESULT result = DefSubclassProc(control, message, wParam, lParam);
        // The box has already handled the message, so the selection set here is not overridden by
        // its own focus handling.
        if (!entry.clicked && SameWindow(control, reinterpret_cast<HWND>(wParam))) {
            SendMessageW(control, EM_SETSEL, 0, -1);
        }
        return result;
    }
    default:
        return DefSubclassProc(control, message, wParam, lParam);
    }
}
