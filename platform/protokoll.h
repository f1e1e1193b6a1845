// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// Diagnostics on stderr for what the user interface leaves silent: a store
// that cannot be written, a lock that cannot be taken, a failed grab. Each
// part of the platform has a category below "tarvo" of its own, so that one
// can be switched on or off alone (QT_LOGGING_RULES="tarvo.x11.info=true",
// "tarvo*.warning=false" for all of them).
Q_DECLARE_LOGGING_CATEGORY(tarvoLog)         // "tarvo": locks, signals, the rest
Q_DECLARE_LOGGING_CATEGORY(tarvoSpeicherLog) // "tarvo.store": the settings store
Q_DECLARE_LOGGING_CATEGORY(tarvoX11Log)      // "tarvo.x11": key grab, clipboard owner
Q_DECLARE_LOGGING_CATEGORY(tarvoPortalLog)   // "tarvo.portal": the shortcut portal
Q_DECLARE_LOGGING_CATEGORY(tarvoSocketLog)   // "tarvo.socket": the command channel
Q_DECLARE_LOGGING_CATEGORY(tarvoWaylandLog)  // "tarvo.wayland": the Wayland clipboard
Q_DECLARE_LOGGING_CATEGORY(tarvoWindowsLog)  // "tarvo.windows": the Win32 implementations
