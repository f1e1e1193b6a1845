// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/protokoll.h"

Q_LOGGING_CATEGORY(tarvoLog, "tarvo", QtWarningMsg)
