// SPDX-License-Identifier: GPL-3.0-or-later
// Measures regions of a screenshot as a reader sees them:
//   kontrastmesser BILD NAME X Y W H [NAME X Y W H ...]
// prints, for each region, "NAME GRUND SCHRIFT KONTRAST": the colour most of
// its pixels have, the one that stands out most from it, and their WCAG
// contrast ratio with two decimals.
#include "kontrastmessung.h"

#include <QImage>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 7 || (argc - 2) % 5 != 0) {
        std::fprintf(stderr, "usage: %s BILD NAME X Y W H [NAME X Y W H ...]\n", argv[0]);
        return 2;
    }
    const QImage bild(QString::fromLocal8Bit(argv[1]));
    if (bild.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; i += 5) {
        const QRect bereich(atoi(argv[i + 1]), atoi(argv[i + 2]), atoi(argv[i + 3]),
                            atoi(argv[i + 4]));
        if (!bild.rect().contains(bereich)) {
            std::fprintf(stderr, "%s: %s lies outside the picture\n", argv[0], argv[i]);
            return 1;
        }
        const Kontrastmessung m = kontrastMessen(bild, bereich);
        std::printf("%s %s %s %.2f\n", argv[i], qPrintable(m.grund.name()),
                    qPrintable(m.schrift.name()), m.kontrast);
    }
    return 0;
}
