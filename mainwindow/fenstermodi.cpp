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
