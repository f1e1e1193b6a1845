// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program on Linux: the settings file, the instance lock, the command
// socket and the session's signals on POSIX; window manager, key grab and
// clipboard on X11, the hotkey also through the desktop's portal.

#include "platform/dienste.h"
#include "platform/portal/portalhotkey.h"
#include "platform/posix/beendigungssignale.h"
#include "platform/posix/qsettingsspeicher.h"
#include "platform/posix/sperrdateien.h"
#include "platform/posix/unixbefehlskanal.h"
#include "platform/qt/hotkeyverbund.h"
#include "platform/qt/qtmeldungen.h"
#include "platform/x11/schriftenvorladen.h"
#include "platform/x11/x11fensterverwaltung.h"
#include "platform/x11/x11hotkey.h"
#include "platform/x11/x11zwischenablage.h"
#include "settings/schluesseltabelle.h"

#include <QFileInfo>
#include <QObject>

#include <functional>
#include <optional>

// Before anything else. The system-wide hotkey and watching the clipboard
// need X11: in a Wayland session the program runs on XWayland unless a
// platform was chosen.
inline void plattformVorbereiten() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         qgetenv("XDG_SESSION_TYPE") == "wayland") &&
        !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

// What a start needs before QApplication exists: the store, the instance
// check and the command channel.
struct Grunddienste {
    QSettingsSpeicher speicher;
    // Where the runtime directory is not private, the lock goes beside the
    // settings, in their private folder.
    LockDateiInstanzpruefung instanz{QFileInfo(speicher.dateiPfad(Ablage::anwendung)).path()};
    UnixBefehlskanal kanal{[this] { return befehlsSocketPfad(instanz.verzeichnis()); }};
    std::optional<SchriftenVorladen> schriften;

    // The program itself starts (no command for a running instance): the
    // fonts are read ahead while the application connects to the display.
    void programmStartet() { schriften.emplace(); }
    void anwendungDa() {
        if (schriften)
            schriften->datenbankVorladen();
    }
};

// The window system's services, once QApplication exists.
struct Fensterdienste {
    QtMeldungen meldungen;
    X11Fensterverwaltung fensterverwaltung;
    X11Hotkey x11Hotkey;
    PortalHotkey portalHotkey;
    HotkeyVerbund hotkey{x11Hotkey, portalHotkey};
    X11Zwischenablage zwischenablage;

    Dienste dienste(Grunddienste& g) {
        return {g.speicher, meldungen, fensterverwaltung, hotkey, g.instanz, zwischenablage};
    }
    // Once the window is up, so that the portal does not hold up the start.
    void gestartet() { portalHotkey.starten(); }
};

// The session's other ends, from the end of start-up on: SIGTERM, SIGHUP and
// SIGINT run beenden.
class Sitzungsende {
public:
    Sitzungsende(QObject* kontext, std::function<void()> beenden) {
        QObject::connect(&signale_, &Beendigungssignale::empfangen, kontext,
                         [beenden = std::move(beenden)] { beenden(); });
    }

private:
    Beendigungssignale signale_;
};
