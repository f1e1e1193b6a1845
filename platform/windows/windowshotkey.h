// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/globalerhotkey.h"
#include "platform/windows/nachrichtenfenster.h"

// The hotkey through RegisterHotKey, under the global atom "TarvoLinkgenerator"
// whose value, read as a signed 16-bit number and widened, is the hotkey's id
// (string atoms lie at 0xC000 and above, so the id is negative). Settings
// store Windows virtual-key codes and the modifier bits of RegisterHotKey
// (1 Alt, 2 Ctrl, 4 Shift), so both go to Windows as they are. WM_HOTKEY
// reaches a message window of its own.
class WindowsHotkey : public GlobalerHotkey {
public:
    WindowsHotkey();
    ~WindowsHotkey() override;

    bool registrieren(qint32 virtuellerCode, qint32 modifikator,
                      std::function<void()> ausgeloest) override;
    void freigeben() override;

    // The id of the registered hotkey; 0 when none is registered.
    int id() const { return id_; }
    // The window WM_HOTKEY goes to.
    HWND fensterHandle() const { return fenster_.handle(); }

private:
    bool nachricht(UINT nachricht, WPARAM w);

    Nachrichtenfenster fenster_;
    ATOM atom_ = 0;
    int id_ = 0;
    std::function<void()> ausgeloest_;
};

// The id RegisterHotKey gets for an atom: its 16 bits read as a signed number.
constexpr int hotkeyIdAusAtom(ATOM atom) {
    return static_cast<int>(static_cast<qint16>(atom));
}
