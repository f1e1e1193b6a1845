// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qsettings/schreibweisen.h"

// Empty when no spelling is stored; with "Farbe" and "farbe" stored, asking for "farbe" gives
// ["farbe", "Farbe"].
QStringList schreibweisen(QSettings& settings, const QString& schluessel) {
    QStringList gefunden;
    if (settings.contains(schluessel))
        gefunden.append(schluessel);
    const QStringList alle = settings.childKeys();
    for (const QString& k : alle) {
        // The exact spelling is skipped here because it was added above, so it appears only once.
        if (k != schluessel && k.compare(schluessel, Qt::CaseInsensitive) == 0)
            gefunden.append(k);
    }
    return gefunden;
}

QString alsText(const QVariant& wert) {
    if (wert.typeId() == QMetaType::QStringList)
        return wert.toStringList().join(u',');
    return wert.toString();
}
