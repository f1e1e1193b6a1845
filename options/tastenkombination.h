// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class QKeyEvent;

// A key combination as the settings store the hotkey: the Windows virtual-key
// code of the main key and the modifier bits Alt 1, Ctrl 2, Shift 4.
struct Tastenkombination {
    qint32 keycode = 0;
    qint32 modifikator = 0;

    // F5 to F12 with any modifiers; any other key with Alt and/or Ctrl and
    // without Shift; never F1 to F4, a modifier key itself, or a key that has
    // no virtual-key code (it could not be registered).
    bool gueltig() const;
};

// The combination of a key event: the key by its native key where the platform
// reports one (the virtual-key code on Windows, the keysym on X11 and
// Wayland), else by its Qt key; the modifiers held.
Tastenkombination tastenkombinationAus(const QKeyEvent& taste);
