// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <windows.h>

// Starts this process's program file anew with argumente (the program's name
// first, which is left out: Windows names the file itself) as a process of
// its own, the way a shell starts a program: in its own process group,
// without a console and without any of this process's handles. Returns the
// new process's handle (the caller closes it), or null, with a diagnostic,
// when it could not be started.
HANDLE eigenstaendigStarten(const QStringList& argumente);

// The command line that hands argumente to a program as its argv, quoted the
// way the C runtime splits it: an argument with a space, a tab or a quote in
// quotes, backslashes before a quote doubled.
QString befehlszeile(const QStringList& argumente);
