// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/globalerhotkey.h"

#include <QString>

#include <memory>

class PortalSitzung;

// The hotkey bound through the desktop's GlobalShortcuts portal, the way a
// Wayland desktop offers global shortcuts: it fires in whatever window has
// the focus, where an X11 grab under XWayland fires only in X11 windows.
//
// Nothing happens before starten(), and starten() does nothing outside a
// Wayland session or without the portal on the session bus. Everything is
// asynchronous: the desktop may ask the user to confirm the shortcut. A
// session binds once; a changed combination opens a new session with the new
// preferred trigger. Releasing keeps the binding (the portal would ask again)
// and only ignores its activations.
class PortalHotkey : public GlobalerHotkey {
public:
    PortalHotkey();
    ~PortalHotkey() override;
    PortalHotkey(const PortalHotkey&) = delete;
    PortalHotkey& operator=(const PortalHotkey&) = delete;

    // Looks for the portal and, once found, binds what registrieren asked for.
    void starten();

    // True once the portal has bound this combination.
    bool registrieren(qint32 virtuellerCode, qint32 modifikator,
                      std::function<void()> ausgeloest) override;
    void freigeben() override;

private:
    std::unique_ptr<PortalSitzung> sitzung_;
};

// The portal's preferred trigger for a stored combination, written as the
// freedesktop shortcut format has it ("ALT+F8", "CTRL+ALT+k"); empty for a key
// without a keysym.
QString portalAusloeser(qint32 virtuellerCode, qint32 modifikator);
