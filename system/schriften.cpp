#include "system/schriften.h"

#include <QStringList>

namespace {
// Resolved when first drawn, without listing every font of the system.
QFont schrift(const QStringList& familien) {
    QFont s;
    s.setFamilies(familien + QStringList{s.family()});
    s.setPointSizeF(8.25);
    return s;
}
} // namespace

QFont fensterSchrift() {
    return schrift(
        {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("DejaVu Sans Condensed")});
}

QFont dialogSchrift() {
    return schrift({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}
