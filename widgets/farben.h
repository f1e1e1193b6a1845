// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The contrast of text to its background that the Web Content Accessibility
// Guidelines ask for normal text (WCAG 2, level AA), and their enhanced level
// (AAA).
inline constexpr double mindestKontrast = 4.5;
inline constexpr double erhoehterKontrast = 7.0;

// The relative luminance of a colour after WCAG 2: 0 for black, 1 for white.
double relativeLeuchtdichte(const QColor& farbe);

// The contrast ratio of two colours after WCAG 2, from 1 (equal) to 21 (black
// on white); the order does not matter.
double kontrast(const QColor& eins, const QColor& zwei);

// farbe itself where it reads on grund (mindestKontrast at least). Otherwise
// the least changed shade of the same hue that reaches ziel: mixed towards
// white on a dark ground, towards black on a light one.
QColor lesbareFarbe(const QColor& farbe, const QColor& grund, double ziel = mindestKontrast);
