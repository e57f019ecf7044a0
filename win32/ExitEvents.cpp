/*
 * Puts a procedure of its own in front of each edit box's, which lets the box handle a message
 * first and then acts on focus changes. OnExit keeps the handler and the box's former procedure in
 * the map, and the entry's address in the box's user data, where Procedure finds it. That address
 * stays good as boxes are added, since map entries do not move.
 */
#include "ExitEvents.h"

#include "ErrorBox.h"

namespace {

// The other window is null when the focus goes to or comes from another program, which counts as
// no exit.
bool SameWindow(HWND control, HWND other) {
    return other != nullptr && other != control &&
           GetAncestor(other, GA_ROOT) == GetAncestor(control, GA_ROOT);
}

// Five characters selected from 0 to 5 count as whole; so does an empty box, with 0 and 0.
bool WhollySelected(HWND editBox) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(editBox, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return start == 0 && end == DWORD(GetWindowTextLengthW(editBox));
}

} // namespace

ExitEvents::~ExitEvents() {
    for (const auto& [control, entry] : watched) {
        // A box destroyed along with its window before this object has nothing left to restore.
        if (IsWindow(control)) {
            SetWindowLongPtrW(control, GWLP_WNDPROC,
                              reinterpret_cast<LONG_PTR>(entry.boxProcedure));
            SetWindowLongPtrW(control, GWLP_USERDATA, 0);
        }
    }
}

// Call once per box: a second call would record Procedure as the box's former procedure, and it
// would then call itself without end.
void ExitEvents::OnExit(HWND editBox, std::function<void()> handler) {
    Watched& entry = watched[editBox];
    entry.handler = std::move(handler);
    // Set before the procedure is replaced, because Procedure dereferences it on the first message
    // it gets.
    SetWindowLongPtrW(editBox, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&entry));
    entry.boxProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(editBox, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure)));
}

LRESULT CALLBACK ExitEvents::Procedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& entry = *reinterpret_cast<Watched*>(GetWindowLongPtrW(control, GWLP_USERDATA));
    return RunHandler([&] { return Handle(entry, control, message, wParam, lParam); });
}

LRESULT ExitEvents::Handle(Watched& entry, HWND control, UINT message, WPARAM wParam,
                           LPARAM lParam) {
    const auto box = [&] {
        return CallWindowProcW(entry.boxProcedure, control, message, wParam, lParam);
    };
    switch (message) {
    case WM_KILLFOCUS: {
        const LRESULT result = box();
        if (SameWindow(control, reinterpret_cast<HWND>(wParam))) {
            entry.handler();
        }
        return result;
    }
    case WM_LBUTTONDOWN: {
        // The box takes the focus while it handles the button; remember why.
        entry.clicked = true;
        const LRESULT result = box();
        entry.clicked = false;
        return result;
    }
    case WM_SETFOCUS: {
        const LRESULT result = box();
        // The dialog keys have selected the text already unless a handler has rewritten it.
        if (!entry.clicked && SameWindow(control, reinterpret_cast<HWND>(wParam)) &&
            !WhollySelected(control)) {
            SendMessageW(control, EM_SETSEL, 0, -1);
        }
        return result;
    }
    default:
        return box();
    }
}
