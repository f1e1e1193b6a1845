// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Whether the caption and frame are shown in a layout: captionmodus 0 always,
// 1 only large, 2 only small, anything else never.
bool captionFuerLayout(bool klein, qint32 captionmodus);

// The client area of a layout in logical pixels. The small layout without
// caption is 360 twips wider, so that the drag strip and the close button "X"
// come into view.
QSize layoutGroesse(bool klein, bool mitCaption, double dpiX, double dpiY);

// Where the window's outer top-left corner goes so that the window, given by
// its outer rectangle (frame included), lies wholly on one screen: where it is
// when it does already; otherwise moved the least distance that puts it wholly
// on the screen it covers most, or on the first screen when it covers none. A
// window larger than that screen keeps its top-left corner on it. Screens of
// no size do not count; without any screen the corner stays.
QPoint aufBildschirm(const QRect& aussen, const QList<QRect>& bildschirme);
