// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/farben.h"

#include <algorithm>
#include <cmath>

namespace {

double linear(int kanal) {
    const double s = kanal / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

QColor gemischt(const QColor& von, const QColor& nach, double anteil) {
    auto kanal = [anteil](int a, int b) { return int(std::lround(a + (b - a) * anteil)); };
    return QColor(kanal(von.red(), nach.red()), kanal(von.green(), nach.green()),
                  kanal(von.blue(), nach.blue()));
}

} // namespace

double relativeLeuchtdichte(const QColor& farbe) {
    const QColor rgb = farbe.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

double kontrast(const QColor& eins, const QColor& zwei) {
    const double a = relativeLeuchtdichte(eins);
    const double b = relativeLeuchtdichte(zwei);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor lesbareFarbe(const QColor& farbe, const QColor& grund, double ziel) {
    const QColor rgb = farbe.toRgb();
    if (kontrast(rgb, grund) >= mindestKontrast)
        return rgb;
    // Towards whichever end stands out more from the ground; one of them
    // always reaches the minimum (not always a higher aim: then that end). Mixing with it keeps the
    // hue. The contrast need not grow at every step (a dark blue on a lighter grey first passes the
    // grey's own luminance), so the steps are tried in order.
    const QColor weiss(255, 255, 255), schwarz(0, 0, 0);
    const QColor ende = kontrast(weiss, grund) >= kontrast(schwarz, grund) ? weiss : schwarz;
    constexpr int schritte = 256;
    for (int i = 1; i < schritte; ++i) {
        const QColor versuch = gemischt(rgb, ende, double(i) / schritte);
        if (kontrast(versuch, grund) >= ziel)
            return versuch;
    }
    return ende;
}
