// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <windows.h>

// The user this process runs as, by the text form of the user's SID
// ("S-1-5-21-..."); empty when the token cannot be read.
QString eigeneBenutzerSid();

// Whether the process runs as the same user as this one.
bool prozessDesBenutzers(DWORD prozessId);

// The number of the session (the logon on one desktop) of this process.
DWORD eigeneSitzung();
