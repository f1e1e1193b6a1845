// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/protokoll.h"

// Defines the categories declared in the header, each under its own name, with QtWarningMsg as the
// default level, so that only warnings and worse show until rules enable more.
Q_LOGGING_CATEGORY(tarvoLog, "tarvo", QtWarningMsg)
Q_LOGGING_CATEGORY(tarvoSpeicherLog, "tarvo.store", QtWarningMsg)
Q_LOGGING_CATEGORY(tarvoX11Log, "tarvo.x11", QtWarningMsg)
Q_LOGGING_CATEGORY(tarvoPortalLog, "tarvo.portal", QtWarningMsg)
Q_LOGGING_CATEGORY(tarvoSocketLog, "tarvo.socket", QtWarningMsg)
Q_LOGGING_CATEGORY(tarvoWaylandLog, "tarvo.wayland", QtWarningMsg)
Q_LOGGING_CATEGORY(tarvoWindowsLog, "tarvo.windows", QtWarningMsg)
