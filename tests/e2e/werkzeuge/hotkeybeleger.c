// SPDX-License-Identifier: GPL-3.0-or-later
// Another Windows program that holds Alt+F8 through RegisterHotKey, for the
// tests under Wine: prints "bereit" once it holds it (or "besetzt" when it
// cannot), then waits until it is ended.
#include <stdio.h>
#include <windows.h>

int main(void) {
    if (!RegisterHotKey(NULL, 1, MOD_ALT, VK_F8)) {
        puts("besetzt");
        return 1;
    }
    puts("bereit");
    fflush(stdout);
    MSG nachricht;
    while (GetMessageW(&nachricht, NULL, 0, 0) > 0)
        DispatchMessageW(&nachricht);
    return 0;
}
