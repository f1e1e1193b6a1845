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

// Where the window's outer top-left corner goes at start: the stored corner
// when the window would be seen there, else (0, 0) as on a first start (the
// first screen's corner when no screen holds that point). Seen means that
// part of the window's top-left 40 x 20 pixels, where it is grabbed by its
// caption, lies on some screen; a window without caption can be dragged by
// any free point, so any part of it will do. Without any screen the stored
// corner stays.
QPoint startposition(QPoint gespeichert, QSize groesse, bool mitCaption,
                     const QList<QRect>& bildschirme);
