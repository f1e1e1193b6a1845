#pragma once

#include <QtGlobal>

// Windows virtual-key codes, as the settings store a hotkey, and X11 keysyms:
// one table serves both directions. 0 means no such key.
quint32 keysymAusVirtuellemCode(qint32 virtuellerCode);
qint32 virtuellerCodeAusKeysym(quint32 keysym);
// The virtual-key code of a Qt::Key, for key events that carry no keysym (the
// offscreen platform, synthetic events). Qt::Key tells no keypad key apart from
// its twin on the main keyboard, so the keysym is the better source.
qint32 virtuellerCodeAusQtTaste(int qtTaste);
