#include "platform/protokoll.h"

Q_LOGGING_CATEGORY(tarvoLog, "tarvo", QtWarningMsg)
