// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <functional>

// A key combination grabbed for the whole desktop, whichever window has the
// focus. Keys are Windows virtual-key codes, modifiers the bits 1 Alt, 2 Ctrl,
// 4 Shift, as the settings store them.
class GlobalerHotkey {
public:
    virtual ~GlobalerHotkey() = default;

    // Grabs the combination; ausgeloest runs on every press. False when the key
    // has no key on this keyboard or another client holds the combination: then
    // nothing stays grabbed.
    virtual bool registrieren(qint32 virtuellerCode, qint32 modifikator,
                              std::function<void()> ausgeloest) = 0;
    // Releases exactly what registrieren grabbed; does nothing the second time.
    virtual void freigeben() = 0;
};
