// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/diagnose.h"

// Messages below warning severity stay off unless logging rules enable them.
Q_LOGGING_CATEGORY(diagnose, "tarvo.linkgenerator", QtWarningMsg)
