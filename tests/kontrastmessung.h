// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/farben.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>

// What a region of a picture shows: its ground, the colour most of its pixels
// have, and its writing, the colour that stands out most from the ground (the
// fully covered pixels of text or of a drawn sign; their smoothed edges stand
// out less). A colour counts only with a few pixels, so that a stray pixel of
// a frame's corner is no writing.
struct Kontrastmessung {
    QColor grund;
    QColor schrift;
    double kontrast = 1;
};

inline Kontrastmessung kontrastMessen(const QImage& bild, const QRect& bereich) {
    QHash<QRgb, int> anzahl;
    const QRect innen = bereich & bild.rect();
    for (int y = innen.top(); y <= innen.bottom(); ++y)
        for (int x = innen.left(); x <= innen.right(); ++x)
            ++anzahl[bild.pixel(x, y) | 0xff000000u];
    Kontrastmessung messung;
    int meiste = 0;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it) {
        if (it.value() > meiste) {
            meiste = it.value();
            messung.grund = QColor::fromRgb(it.key());
        }
    }
    messung.schrift = messung.grund;
    constexpr int wenigstens = 1;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it) {
        if (it.value() < wenigstens)
            continue;
        const double k = kontrast(QColor::fromRgb(it.key()), messung.grund);
        if (k > messung.kontrast) {
            messung.kontrast = k;
            messung.schrift = QColor::fromRgb(it.key());
        }
    }
    return messung;
}
