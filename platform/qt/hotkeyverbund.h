// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/globalerhotkey.h"

// One hotkey through two backends at once, the X11 grab and the desktop's
// portal. A desktop that handles a shortcut itself keeps the key press from
// its clients, so that one press reaches the program through one of them.
class HotkeyVerbund : public GlobalerHotkey {
public:
    HotkeyVerbund(GlobalerHotkey& erster, GlobalerHotkey& zweiter)
        : erster_(erster), zweiter_(zweiter) {}

    // True when either holds the combination.
    bool registrieren(qint32 virtuellerCode, qint32 modifikator,
                      std::function<void()> ausgeloest) override {
        const bool a = erster_.registrieren(virtuellerCode, modifikator, ausgeloest);
        const bool b = zweiter_.registrieren(virtuellerCode, modifikator, std::move(ausgeloest));
        return a || b;
    }
    void freigeben() override {
        erster_.freigeben();
        zweiter_.freigeben();
    }

private:
    GlobalerHotkey& erster_;
    GlobalerHotkey& zweiter_;
};
