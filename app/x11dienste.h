// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program on Linux: the settings files, the instance lock, the command
// socket, the start of a program of its own and the session's signals on
// POSIX; window manager, key grab and clipboard on X11 (the clipboard through
// the compositor on a Wayland desktop that offers it), the hotkey also
// through the desktop's portal.

#include "platform/dienste.h"
#include "platform/portal/portalhotkey.h"
#include "platform/posix/beendigungssignale.h"
#include "platform/posix/eigenstaendigerstart.h"
#include "platform/posix/inidateiablage.h"
#include "platform/posix/sperrdateien.h"
#include "platform/posix/unixbefehlskanal.h"
#include "platform/qsettings/qsettingsspeicher.h"
#include "platform/qt/hotkeyverbund.h"
#include "platform/qt/qtmeldungen.h"
#include "platform/wayland/waylandzwischenablage.h"
#include "platform/x11/schriftenvorladen.h"
#include "platform/x11/x11fensterverwaltung.h"
#include "platform/x11/x11hotkey.h"
#include "platform/x11/x11zwischenablage.h"
#include "settings/schluesseltabelle.h"
#include "system/befehlszeile.h"

#include <QFileInfo>
#include <QObject>

#include <functional>
#include <memory>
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
    standardDeskriptorenBelegen();
}

// What a start needs before QApplication exists: the store, the instance
// check and the command channel.
struct Grunddienste {
    IniDateiAblage dateien;
    QSettingsSpeicher speicher{dateien};
    // Where the runtime directory is not private, the lock goes beside the
    // settings, in their private folder; so does the command socket where
    // its place in the lock's folder is taken.
    LockDateiInstanzpruefung instanz{QFileInfo(dateien.dateiPfad(Ablage::anwendung)).path()};
    UnixBefehlskanal kanal{[this] { return instanz.privateVerzeichnisse(); }};
    std::optional<SchriftenVorladen> schriften;

    // Starts the program as a process of its own (aufrufArgumente without
    // the command) and hands it the instance lock.
    bool instanzStarten(const QStringList& aufrufArgumente) {
        const int sperre = instanz.sperrDeskriptor();
        if (!eigenstaendigStarten(instanzArgumente(aufrufArgumente, sperre), sperre))
            return false;
        instanz.sperreAbgeben();
        return true;
    }
    // A start made so takes over the lock before anything asks for it.
    void sperreUebernehmen(int sperre) { instanz.sperreUebernehmen(sperre); }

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
    // On a Wayland desktop the clipboard through the compositor where it
    // offers that, so that Wayland programs' copies are seen whatever window
    // has the focus; else (X11, GNOME) through X11 alone.
    X11Zwischenablage x11Zwischenablage;
    std::unique_ptr<WaylandZwischenablage> waylandZwischenablage =
        WaylandZwischenablage::verbinden(x11Zwischenablage);

    Dienste dienste(Grunddienste& g) {
        Zwischenablage& zwischenablage = waylandZwischenablage
                                             ? static_cast<Zwischenablage&>(*waylandZwischenablage)
                                             : x11Zwischenablage;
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
