// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QRect;
class QWidget;

// Layouts are designed in twips (1/1440 inch). A twips value becomes logical
// pixels as round-half-even(twips * dpi / 1440): 15 twips per pixel at 96 DPI.
int twipsZuPixel(double twips, double dpi);

// The logical DPI of the screen the widget is on (of the primary screen when it
// is on none yet).
double logischeDpiX(const QWidget* widget);
double logischeDpiY(const QWidget* widget);

// A rectangle designed in twips, in logical pixels for the widget's screen.
QRect twipsRechteck(const QWidget* widget, int links, int oben, int breite, int hoehe);
