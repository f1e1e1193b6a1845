// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program on Windows: the registry, the instance mutex, the command pipe,
// and user32 for the window manager, the hotkey and the clipboard listener.

#include "platform/dienste.h"
#include "platform/qsettings/eigeneablage.h"
#include "platform/qsettings/qsettingsspeicher.h"
#include "platform/qt/qtmeldungen.h"
#include "platform/windows/eigenstaendigerstart.h"
#include "platform/windows/konsole.h"
#include "platform/windows/mutexinstanzpruefung.h"
#include "platform/windows/pipebefehlskanal.h"
#include "platform/windows/windowsfensterverwaltung.h"
#include "platform/windows/windowshotkey.h"
#include "platform/windows/windowszwischenablage.h"
#include "system/befehlszeile.h"

#include <QObject>
#include <QStringList>

#include <functional>

// Before anything else: a start from a console writes its command line's
// answers there.
inline void plattformVorbereiten() {
    konsoleAnbinden();
}

// What a start needs before QApplication exists: the store (the registry,
// HKEY_CURRENT_USER\Software\<application>\<section>, through QSettings'
// native format), the instance check and the command channel.
struct Grunddienste {
    QSettingsEigeneAblage registry;
    QSettingsSpeicher speicher{registry};
    MutexInstanzpruefung instanz;
    PipeBefehlskanal kanal;

    // Starts the program as a process of its own (aufrufArgumente without
    // the command), which takes the instance over once this start lets go.
    bool instanzStarten(const QStringList& aufrufArgumente) {
        const HANDLE gestartet = eigenstaendigStarten(instanzArgumente(aufrufArgumente, 0));
        if (!gestartet)
            return false;
        instanz.sperreAbgeben(gestartet);
        return true;
    }
    // A start made so waits for the instance mutex its starter lets go of.
    void sperreUebernehmen(int) { instanz.sperreUebernehmen(); }

    void programmStartet() {}
    void anwendungDa() {}
};

// The window system's services, once QApplication exists.
struct Fensterdienste {
    QtMeldungen meldungen;
    WindowsFensterverwaltung fensterverwaltung;
    WindowsHotkey hotkey;
    WindowsZwischenablage zwischenablage;

    Dienste dienste(Grunddienste& g) {
        return {g.speicher, meldungen, fensterverwaltung, hotkey, g.instanz, zwischenablage};
    }
    void gestartet() {}
};

// The end of the session reaches the program through Qt's session manager
// (WM_QUERYENDSESSION, WM_ENDSESSION), which the program handles on every
// platform; there are no signals.
class Sitzungsende {
public:
    Sitzungsende(QObject*, std::function<void()>) {}
};
