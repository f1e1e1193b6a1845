// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/systemmetrics.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <cmath>

int twipsZuPixel(double twips, double dpi) {
    // nearbyint rounds half to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(twips * dpi / 1440.0));
}

namespace {
// This may still return null when no screen exists at all; both DPI functions then fall back to
// 96.
const QScreen* bildschirm(const QWidget* widget) {
    if (widget && widget->screen())
        return widget->screen();
    return QGuiApplication::primaryScreen();
}
} // namespace

double logischeDpiX(const QWidget* widget) {
    const QScreen* s = bildschirm(widget);
    return s ? s->logicalDotsPerInchX() : 96.0;
}

double logischeDpiY(const QWidget* widget) {
    const QScreen* s = bildschirm(widget);
    return s ? s->logicalDotsPerInchY() : 96.0;
}

// X and width use the horizontal DPI, y and height the vertical DPI; each value is rounded on its
// own, so the right edge can be a pixel off from converting links + breite.
QRect twipsRechteck(const QWidget* widget, int links, int oben, int breite, int hoehe) {
    const double dpiX = logischeDpiX(widget);
    const double dpiY = logischeDpiY(widget);
    return QRect(twipsZuPixel(links, dpiX), twipsZuPixel(oben, dpiY), twipsZuPixel(breite, dpiX),
                 twipsZuPixel(hoehe, dpiY));
}
