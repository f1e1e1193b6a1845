// SPDX-License-Identifier: GPL-3.0-or-later
// A Windows program that joins the clipboard viewer chain and passes nothing
// on, as one faulty member of that chain does, for the tests under Wine:
// every viewer that joined before it hears of no change any more. Prints
// "bereit" once it is in the chain, then waits until it is ended.
#include <stdio.h>
#include <windows.h>

static LRESULT CALLBACK prozedur(HWND fenster, UINT nachricht, WPARAM w, LPARAM l) {
    // WM_DRAWCLIPBOARD and WM_CHANGECBCHAIN are swallowed.
    if (nachricht == WM_DRAWCLIPBOARD || nachricht == WM_CHANGECBCHAIN)
        return 0;
    return DefWindowProcW(fenster, nachricht, w, l);
}

int main(void) {
    WNDCLASSW klasse = {0};
    klasse.lpfnWndProc = prozedur;
    klasse.hInstance = GetModuleHandleW(NULL);
    klasse.lpszClassName = L"Kettenbrecher";
    RegisterClassW(&klasse);
    HWND fenster = CreateWindowW(L"Kettenbrecher", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL,
                                 klasse.hInstance, NULL);
    if (!fenster)
        return 1;
    SetClipboardViewer(fenster);
    puts("bereit");
    fflush(stdout);
    MSG nachricht;
    while (GetMessageW(&nachricht, NULL, 0, 0) > 0)
        DispatchMessageW(&nachricht);
    return 0;
}
