// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// Diagnostics on stderr for what the user interface leaves silent: a store
// that cannot be written, a lock that cannot be taken, a failed grab.
Q_DECLARE_LOGGING_CATEGORY(tarvoLog)
