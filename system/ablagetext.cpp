// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/ablagetext.h"

#include "platform/zwischenablage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

// Null data counts as no text. Either plain-text format is enough.
bool bietetText(const QMimeData* daten) {
    return daten && (daten->hasFormat(QStringLiteral("text/plain")) ||
                     daten->hasFormat(QStringLiteral("text/plain;charset=utf-8")));
}

// The owner is asked first, so the clipboard's data is requested only from an owner that answers.
const QMimeData* zwischenablageMitText(Zwischenablage& ablage) {
    if (!ablage.besitzerAntwortet())
        return nullptr;
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    return bietetText(daten) ? daten : nullptr;
}
