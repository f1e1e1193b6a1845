// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// The one category of the program's diagnostics on stderr: what went wrong
// below the user interface, which itself stays as it is.
Q_DECLARE_LOGGING_CATEGORY(diagnose)
