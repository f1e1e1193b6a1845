// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

enum class Richtung { Oben, Unten, Rechts };

// A filled triangle pointing the given way, in the palette's button text
// colour: 14 x 8 pixels pointing up or down, 8 x 14 pointing right. Drawn for every device pixel
// ratio it is shown at, so it stays sharp on any screen.
QIcon dreieckBild(Richtung richtung);
