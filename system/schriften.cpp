// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/schriften.h"

#include <QStringList>

QFont fensterSchrift() {
    // Resolved when first drawn, without listing every font of the system.
    QFont schrift;
    schrift.setFamilies({QStringLiteral("Liberation Sans Narrow"),
                         QStringLiteral("DejaVu Sans Condensed"), schrift.family()});
    schrift.setPointSizeF(8.25);
    return schrift;
}
