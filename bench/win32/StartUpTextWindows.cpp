// The yardstick for Paytrove's start-up on Windows: the least a Windows program does to show
// text, one static text and one edit box in a window of the calculator's size and place, in
// the dialog font. Built like Paytrove, with the run-times linked in.
#include "QuitAfterFirstPaint.h"

#include <windows.h>

namespace {

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"TextWindow";
    RegisterClassW(&windowClass);

    constexpr DWORD style = WS_OVERLAPPEDWINDOW;
    RECT outer{200, 111, 200 + 242, 111 + 145};
    AdjustWindowRect(&outer, style, FALSE);
    const HWND window = CreateWindowExW(0, L"TextWindow", L"Text", style, outer.left, outer.top,
                                        outer.right - outer.left, outer.bottom - outer.top, nullptr,
                                        nullptr, instance, nullptr);
    const auto font = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));
    const HWND label = CreateWindowExW(0, L"STATIC", L"Hourly:", WS_CHILD | WS_VISIBLE, 2, 13, 33,
                                       13, window, nullptr, instance, nullptr);
    const HWND field =
        CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 42, 10,
                        55, 21, window, nullptr, instance, nullptr);
    SendMessageW(label, WM_SETFONT, font, FALSE);
    SendMessageW(field, WM_SETFONT, font, FALSE);

    QuitAfterFirstPaint(window);
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    SetFocus(field);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return int(msg.wParam);
}
