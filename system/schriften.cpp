// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/schriften.h"

#include <QStringList>

QFont fensterSchrift() {
    // Resolved when first drawn, without listing every font of the system.
    // On Windows, where neither condensed font is usually installed, the
    // classic dialog font that every Windows has.
    QFont schrift;
    schrift.setFamilies({QStringLiteral("Liberation Sans Narrow"),
                         QStringLiteral("DejaVu Sans Condensed"),
                         QStringLiteral("Microsoft Sans Serif"), schrift.family()});
    schrift.setPointSizeF(8.25);
    return schrift;
}
