// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class GlobalerHotkey;

// The display text of a combination: "ALT + F8", "STRG + SHIFT + K", "(20)".
QString hotkeyName(qint32 modifikator, qint32 keycode);

// The module that keeps the one registered hotkey of the main window.
class Hotkey {
public:
    explicit Hotkey(GlobalerHotkey& backend) : backend_(backend) {}
    ~Hotkey() { hotkeyFreigeben(); }

    // Registers the combination; a combination that another program holds
    // simply does not work, and counts as registered all the same.
    void hotkeyRegistrieren(qint32 modifikator, qint32 taste, std::function<void()> ausgeloest);
    // Releases the hotkey; does nothing when none is registered.
    void hotkeyFreigeben();

    bool registriert() const { return registriert_; }
    // Whether the last registration actually holds the key.
    bool wirksam() const { return wirksam_; }

private:
    GlobalerHotkey& backend_;
    bool registriert_ = false;
    bool wirksam_ = false;
};
