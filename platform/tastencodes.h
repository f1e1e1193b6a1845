// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QtGlobal>

#include <functional>

// The modifier bits the settings store with a hotkey.
inline constexpr qint32 modifikatorAlt = 1;
inline constexpr qint32 modifikatorStrg = 2;
inline constexpr qint32 modifikatorShift = 4;

// The virtual-key code of F1; F2 to F24 follow it.
inline constexpr qint32 virtuellF1 = 112;

// Windows virtual-key codes, as the settings store a hotkey, and X11 keysyms:
// one table serves both directions. 0 means no such key.
//
// A punctuation code stands for a key of several layouts (192 is ` on a US
// keyboard, ö on a German one), so it has several keysyms, the US one first;
// each keysym has one code.
QList<quint32> keysymsAusVirtuellemCode(qint32 virtuellerCode);
// The first of them.
quint32 keysymAusVirtuellemCode(qint32 virtuellerCode);
qint32 virtuellerCodeAusKeysym(quint32 keysym);
// The keysym of the code on the keyboard at hand: the first keysym that
// aufTaste(keysym, true) finds unshifted on some key, else the first that
// aufTaste(keysym, false) finds on a key at all; 0 when none. So a German
// keyboard grabs 192 on its ö key, where a capture under it found 192, and
// never on the shifted ` of another key.
quint32 keysymAufTastatur(qint32 virtuellerCode,
                          const std::function<bool(quint32 keysym, bool unverschoben)>& aufTaste);
// The virtual-key code of a key event's native key (QKeyEvent::nativeVirtualKey):
// on Windows that is the virtual-key code already, on X11 and Wayland the
// keysym. 0 when the key has none.
qint32 virtuellerCodeAusNativerTaste(quint32 nativ);
// The virtual-key code of a Qt::Key, for key events that carry no keysym (the
// offscreen platform, synthetic events). Qt::Key tells no keypad key apart from
// its twin on the main keyboard, so the keysym is the better source.
qint32 virtuellerCodeAusQtTaste(int qtTaste);
