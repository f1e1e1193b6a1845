#include "platform/diagnose.h"

Q_LOGGING_CATEGORY(diagnose, "tarvo.linkgenerator", QtWarningMsg)
