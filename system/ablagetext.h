// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMimeData;
class Zwischenablage;

// Whether data offers plain text. A copied file offers its address only as a
// file list, which QClipboard::text() would hand out as text all the same;
// every place that takes text from the clipboard or a drop asks this first.
bool bietetText(const QMimeData* daten);

// The clipboard's data when its owner answers and it offers plain text, null
// otherwise. An owner that does not answer has no text to give, as Qt would
// find after waiting for it.
const QMimeData* zwischenablageMitText(Zwischenablage& ablage);
