// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The modifier bits the settings store with a hotkey.
inline constexpr qint32 modifikatorAlt = 1;
inline constexpr qint32 modifikatorStrg = 2;
inline constexpr qint32 modifikatorShift = 4;

// The virtual-key code of F1; F2 to F24 follow it.
inline constexpr qint32 virtuellF1 = 112;

// Windows virtual-key codes, as the settings store a hotkey, and X11 keysyms:
// one table serves both directions. 0 means no such key.
quint32 keysymAusVirtuellemCode(qint32 virtuellerCode);
qint32 virtuellerCodeAusKeysym(quint32 keysym);
// The virtual-key code of a Qt::Key, for key events that carry no keysym (the
// offscreen platform, synthetic events). Qt::Key tells no keypad key apart from
// its twin on the main keyboard, so the keysym is the better source.
qint32 virtuellerCodeAusQtTaste(int qtTaste);
