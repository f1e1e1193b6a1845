// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

// Whether the caption and frame are shown in a layout: captionmodus 0 always,
// 1 only large, 2 only small, anything else never.
bool captionFuerLayout(bool klein, qint32 captionmodus);

// The client area of a layout in logical pixels. The small layout without
// caption is 360 twips wider, so that the drag strip and the close button "X"
// come into view.
QSize layoutGroesse(bool klein, bool mitCaption, double dpiX, double dpiY);
