// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/fenstermodi.h"

#include "system/systemmetrics.h"

#include <algorithm>

bool captionFuerLayout(bool klein, qint32 captionmodus) {
    switch (captionmodus) {
    case 0:
        return true;
    case 1:
        return !klein;
    case 2:
        return klein;
    default:
        // Any mode other than 0, 1 or 2 shows no caption in either layout.
        return false;
    }
}

QSize layoutGroesse(bool klein, bool mitCaption, double dpiX, double dpiY) {
    // Widths in twips: 2295 normally, 2655 for the small layout without caption.
    const int breite = klein && !mitCaption ? 2295 + 360 : 2295;
    const int hoehe = klein ? 255 : 1815;
    return {twipsZuPixel(breite, dpiX), twipsZuPixel(hoehe, dpiY)};
}

namespace {
// From lage, the least move along one axis that puts laenge pixels within
// [anfang, anfang + platz); the start of the room when they do not fit.
int einpassen(int lage, int laenge, int anfang, int platz) {
    // A window at least as long as the room gets its start there, so its top or left edge stays
    // reachable.
    if (laenge >= platz)
        return anfang;
    // Example: lage 1900, laenge 300, anfang 0, platz 1920 is clamped to [0, 1620], giving 1620.
    return std::clamp(lage, anfang, anfang + platz - laenge);
}

qint64 flaeche(const QRect& r) {
    // In 64 bits, so width times height cannot overflow int; a disjoint intersection is empty and
    // counts 0.
    return r.isEmpty() ? 0 : qint64(r.width()) * r.height();
}
} // namespace

QPoint aufBildschirm(const QRect& aussen, const QList<QRect>& alleBildschirme) {
    QList<QRect> bildschirme;
    for (const QRect& b : alleBildschirme) {
        if (!b.isEmpty())
            bildschirme.append(b);
    }
    if (bildschirme.isEmpty())
        return aussen.topLeft();
    for (const QRect& b : bildschirme) {
        if (b.contains(aussen))
            return aussen.topLeft();
    }
    // Only a strictly larger overlap replaces the pick, so ties go to the earlier screen, and with
    // no overlap the first screen stays.
    QRect ziel = bildschirme.first();
    qint64 groesste = 0;
    for (const QRect& b : bildschirme) {
        const qint64 gedeckt = flaeche(b.intersected(aussen));
        if (gedeckt > groesste) {
            groesste = gedeckt;
            ziel = b;
        }
    }
    // Each axis is fitted on its own.
    return {einpassen(aussen.left(), aussen.width(), ziel.left(), ziel.width()),
            einpassen(aussen.top(), aussen.height(), ziel.top(), ziel.height())};
}
