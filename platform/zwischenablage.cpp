// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/zwischenablage.h"

#include <QMimeData>

// Null data offers no text; only the two plain-text MIME forms count, nothing else.
bool bietetText(const QMimeData* daten) {
    return daten && (daten->hasFormat(QStringLiteral("text/plain")) ||
                     daten->hasFormat(QStringLiteral("text/plain;charset=utf-8")));
}
