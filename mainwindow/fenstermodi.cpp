// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/fenstermodi.h"

#include "system/systemmetrics.h"

bool captionFuerLayout(bool klein, qint32 captionmodus) {
    switch (captionmodus) {
    case 0:
        return true;
    case 1:
        return !klein;
    case 2:
        return klein;
    default:
        return false;
    }
}

QSize layoutGroesse(bool klein, bool mitCaption, double dpiX, double dpiY) {
    const int breite = klein && !mitCaption ? 2295 + 360 : 2295;
    const int hoehe = klein ? 255 : 1815;
    return {twipsZuPixel(breite, dpiX), twipsZuPixel(hoehe, dpiY)};
}

namespace {
bool aufEinemBildschirm(const QRect& flaeche, const QList<QRect>& bildschirme) {
    for (const QRect& b : bildschirme) {
        if (b.intersects(flaeche))
            return true;
    }
    return false;
}
} // namespace

QPoint startposition(QPoint gespeichert, QSize groesse, bool mitCaption,
                     const QList<QRect>& bildschirme) {
    if (bildschirme.isEmpty())
        return gespeichert;
    const QSize griff = mitCaption ? QSize(40, 20) : groesse;
    if (aufEinemBildschirm(QRect(gespeichert, griff), bildschirme))
        return gespeichert;
    if (aufEinemBildschirm(QRect(QPoint(0, 0), griff), bildschirme))
        return QPoint(0, 0);
    return bildschirme.first().topLeft();
}
