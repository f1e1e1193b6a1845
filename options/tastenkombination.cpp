// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/tastenkombination.h"

#include "platform/tastencodes.h"

#include <QKeyEvent>

namespace {
// F4 and F12 are taken as 3 and 11 codes past F1, so the codes of F1 to F12 count as consecutive.
constexpr qint32 f4 = virtuellF1 + 3;
constexpr qint32 f12 = virtuellF1 + 11;
} // namespace

bool Tastenkombination::gueltig() const {
    const bool fTaste = keycode >= virtuellF1 && keycode <= f12;
    // Only the values 1 to 3 pass: Alt, Ctrl or both. Any value with Shift set is 4 or more, so
    // Alt+Shift (5) fails here, while F5 to F12 still pass through fTaste.
    const bool mitAltOderStrg =
        modifikator >= modifikatorAlt && modifikator <= (modifikatorAlt | modifikatorStrg);
    const bool modifikatorTaste = keycode >= 16 && keycode <= 18;
    // F1 to F4 are refused even with modifiers, so this check wins over fTaste.
    const bool f1BisF4 = keycode >= virtuellF1 && keycode <= f4;
    return keycode != 0 && (fTaste || mitAltOderStrg) && !modifikatorTaste && !f1BisF4;
}

Tastenkombination tastenkombinationAus(const QKeyEvent& taste) {
    Tastenkombination k;
    if (taste.nativeVirtualKey() != 0)
        k.keycode = virtuellerCodeAusNativerTaste(taste.nativeVirtualKey());
    // A keysym outside the table (a shifted symbol, say) still has a Qt key.
    if (k.keycode == 0)
        k.keycode = virtuellerCodeAusQtTaste(taste.key());
    const Qt::KeyboardModifiers gehalten = taste.modifiers();
    if (gehalten & Qt::AltModifier)
        k.modifikator = modifikatorAlt;
    // Each bit is added once to a value that starts at 0, so Ctrl+Shift gives 2 + 4 = 6.
    if (gehalten & Qt::ControlModifier)
        k.modifikator += modifikatorStrg;
    if (gehalten & Qt::ShiftModifier)
        k.modifikator += modifikatorShift;
    return k;
}
