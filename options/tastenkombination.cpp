#include "options/tastenkombination.h"

#include "platform/tastencodes.h"

#include <QKeyEvent>

namespace {
constexpr qint32 alt = 1;
constexpr qint32 strg = 2;
constexpr qint32 shift = 4;

constexpr qint32 f1 = 112;
constexpr qint32 f4 = 115;
constexpr qint32 f12 = 123;
} // namespace

bool Tastenkombination::gueltig() const {
    const bool fTaste = keycode >= f1 && keycode <= f12;
    const bool mitAltOderStrg = modifikator >= alt && modifikator <= (alt | strg);
    const bool modifikatorTaste = keycode >= 16 && keycode <= 18;
    const bool f1BisF4 = keycode >= f1 && keycode <= f4;
    return keycode != 0 && (fTaste || mitAltOderStrg) && !modifikatorTaste && !f1BisF4;
}

Tastenkombination tastenkombinationAus(const QKeyEvent& taste) {
    Tastenkombination k;
    if (taste.nativeVirtualKey() != 0)
        k.keycode = virtuellerCodeAusKeysym(taste.nativeVirtualKey());
    // A keysym outside the table (a shifted symbol, say) still has a Qt key.
    if (k.keycode == 0)
        k.keycode = virtuellerCodeAusQtTaste(taste.key());
    const Qt::KeyboardModifiers gehalten = taste.modifiers();
    if (gehalten & Qt::AltModifier)
        k.modifikator = alt;
    if (gehalten & Qt::ControlModifier)
        k.modifikator += strg;
    if (gehalten & Qt::ShiftModifier)
        k.modifikator += shift;
    return k;
}
