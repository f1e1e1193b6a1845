// SPDX-License-Identifier: GPL-3.0-or-later
// A window of a given title as Windows sees it, for the tests under Wine:
//   fensterstil TITLE
// prints "style exstyle left top right bottom client-x client-y client-width
// client-height vorn": the styles in hex, the outer rectangle, the client area
// with its origin on the screen, and 1 when it is the foreground window
// (else 0); and
//   fensterstil --metriken
// prints "SM_CYSMCAPTION SM_CXFIXEDFRAME SM_CYFIXEDFRAME". Status 1 when no
// window has that title.
#include <stdio.h>
#include <wchar.h>
#include <windows.h>

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 2) {
        fputs("usage: fensterstil TITLE | --metriken\n", stderr);
        return 2;
    }
    if (wcscmp(argv[1], L"--metriken") == 0) {
        printf("%d %d %d\n", GetSystemMetrics(SM_CYSMCAPTION), GetSystemMetrics(SM_CXFIXEDFRAME),
               GetSystemMetrics(SM_CYFIXEDFRAME));
        return 0;
    }
    HWND fenster = FindWindowW(NULL, argv[1]);
    if (!fenster)
        return 1;
    RECT aussen, innen;
    POINT ursprung = {0, 0};
    GetWindowRect(fenster, &aussen);
    GetClientRect(fenster, &innen);
    ClientToScreen(fenster, &ursprung);
    printf("%08lx %08lx %ld %ld %ld %ld %ld %ld %ld %ld %d\n",
           (unsigned long)GetWindowLongW(fenster, GWL_STYLE),
           (unsigned long)GetWindowLongW(fenster, GWL_EXSTYLE), aussen.left, aussen.top,
           aussen.right, aussen.bottom, ursprung.x, ursprung.y, innen.right, innen.bottom,
           GetForegroundWindow() == fenster);
    return 0;
}
