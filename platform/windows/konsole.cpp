// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/konsole.h"

#include <QByteArray>

#include <cstdio>

#include <windows.h>

namespace {
bool fuehrtIrgendwohin(DWORD welcher) {
    const HANDLE h = GetStdHandle(welcher);
    return h && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN;
}
} // namespace

void konsoleAnbinden() {
    const bool ausgabe = fuehrtIrgendwohin(STD_OUTPUT_HANDLE);
    bool fehler = fuehrtIrgendwohin(STD_ERROR_HANDLE);
    if (!(ausgabe && fehler) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (!ausgabe)
            std::freopen("CONOUT$", "w", stdout);
        if (!fehler)
            fehler = std::freopen("CONOUT$", "w", stderr) != nullptr;
    }
    // Qt sends the diagnostics of a program without a console window to the
    // debugger; where standard error leads somewhere, they go there.
    if (fehler && qEnvironmentVariableIsEmpty("QT_FORCE_STDERR_LOGGING"))
        qputenv("QT_FORCE_STDERR_LOGGING", QByteArrayLiteral("1"));
}
