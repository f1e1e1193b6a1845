// SPDX-License-Identifier: GPL-3.0-or-later
#include "ablaeufe/ablaeufe.h"
#include "ablaeufe/menuebefehle.h"
#include "mainwindow/blinkpause.h"
#include "mainwindow/form1.h"
#include "platform/dienste.h"
#include "platform/portal/portalhotkey.h"
#include "platform/posix/beendigungssignale.h"
#include "platform/posix/qsettingsspeicher.h"
#include "platform/posix/sperrdateien.h"
#include "platform/posix/unixbefehlskanal.h"
#include "platform/qt/hotkeyverbund.h"
#include "platform/qt/qtmeldungen.h"
#include "platform/wayland/waylandzwischenablage.h"
#include "platform/x11/schriftenvorladen.h"
#include "platform/x11/x11fensterverwaltung.h"
#include "platform/x11/x11hotkey.h"
#include "platform/x11/x11zwischenablage.h"
#include "settings/globalevariablen.h"
#include "settings/schluesseltabelle.h"
#include "system/befehlszeile.h"
#include "system/fernbefehle.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSessionManager>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

// The sequences of the running program, for the exit handler: set once the
// start-up is done, cleared before they are destroyed.
Ablaeufe* laufendeAblaeufe = nullptr;

// Qt ends the process with exit() when the X connection breaks (the end of an
// X session without session manager); no window event runs then.
void beimProzessende() {
    if (laufendeAblaeufe)
        laufendeAblaeufe->notSichern();
}

QStringList argumente(int argc, char* argv[]) {
    QStringList liste;
    for (int i = 0; i < argc; ++i)
        liste.append(QString::fromLocal8Bit(argv[i]));
    return liste;
}

// The exit code when this start ends with its command line: help, version, a
// wrong call, or a command the running instance has taken (or refused).
std::optional<int> aufrufBehandeln(const Aufruf& aufruf, Instanzpruefung& instanz,
                                   Befehlskanal& kanal) {
    switch (aufruf.art) {
    case Aufruf::Art::Hilfe:
        std::fputs(befehlszeilenHilfe().toLocal8Bit(), stdout);
        return Rueckgabe::erledigt;
    case Aufruf::Art::Version:
        std::fputs(befehlszeilenVersion().toLocal8Bit(), stdout);
        return Rueckgabe::erledigt;
    case Aufruf::Art::Fehler:
        std::fputs(
            QString(QStringLiteral("tarvo-linkgenerator: ") + aufruf.fehler + u'\n').toLocal8Bit(),
            stderr);
        return Rueckgabe::falscherAufruf;
    case Aufruf::Art::Programm:
        break;
    }
    if (aufruf.befehl == Fernbefehl::Keiner)
        return std::nullopt;
    return fernbefehlSenden(aufruf.befehl, instanz, kanal);
}

} // namespace

int main(int argc, char* argv[]) {
    // The system-wide hotkey and watching the clipboard need X11: in a Wayland
    // session the program runs on XWayland unless a platform was chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         qgetenv("XDG_SESSION_TYPE") == "wayland") &&
        !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    // The command line. A command for the running instance is handed on before
    // anything of the user interface starts: such a call needs no display and
    // costs no start-up. Without a running instance this start holds the lock
    // and carries the command out itself once it is up.
    QSettingsSpeicher speicher;
    // Where the runtime directory is not private, the lock goes beside the
    // settings, in their private folder.
    LockDateiInstanzpruefung instanz(QFileInfo(speicher.dateiPfad(Ablage::anwendung)).path());
    UnixBefehlskanal kanal([&instanz] { return befehlsSocketPfad(instanz.verzeichnis()); });
    Aufruf aufruf = aufrufLesen(argumente(argc, argv));
    // Qt's own options (-platform, -style, ...) are known only once
    // QApplication has taken them out of the arguments.
    const bool vielleichtQtOptionen = aufruf.qtOptionen;
    if (!vielleichtQtOptionen) {
        if (const std::optional<int> ende = aufrufBehandeln(aufruf, instanz, kanal))
            return *ende;
    }

    SchriftenVorladen schriften;
    QApplication app(argc, argv);
    if (vielleichtQtOptionen) {
        aufruf = aufrufLesen(argumente(argc, argv));
        if (const std::optional<int> ende = aufrufBehandeln(aufruf, instanz, kanal))
            return *ende;
    }
    schriften.datenbankVorladen();
    QApplication::setQuitOnLastWindowClosed(true);
    // Qt's own button captions ("Ja", "Nein", ...) in the system's language.
    QTranslator qtTexte;
    if (qtTexte.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexte);
    BlinkPause blinkPause;

    QtMeldungen meldungen;
    X11Fensterverwaltung fensterverwaltung;
    X11Hotkey x11Hotkey;
    PortalHotkey portalHotkey;
    HotkeyVerbund hotkey(x11Hotkey, portalHotkey);
    // On a Wayland desktop the clipboard through the compositor where it
    // offers that, so that Wayland programs' copies are seen whatever window
    // has the focus; else (X11, GNOME) through X11 alone.
    X11Zwischenablage x11Zwischenablage;
    const std::unique_ptr<WaylandZwischenablage> waylandZwischenablage =
        WaylandZwischenablage::verbinden(x11Zwischenablage);
    Zwischenablage& zwischenablage = waylandZwischenablage
                                         ? static_cast<Zwischenablage&>(*waylandZwischenablage)
                                         : x11Zwischenablage;
    Dienste dienste{speicher, meldungen, fensterverwaltung, hotkey, instanz, zwischenablage};
    GlobaleVariablen variablen;
    Form1 fenster(variablen, dienste);
    Ablaeufe ablaeufe(fenster, variablen, dienste);
    speicher.setSchreibfehlerBehandlung([&ablaeufe](const QString& datei, const QString& grund) {
        ablaeufe.schreibfehlerMelden(datei, grund);
    });
    // After "&Reinige Registry" the program ends without the exit save.
    Menuebefehle befehle(fenster, variablen, dienste, [&ablaeufe] {
        ablaeufe.ohneSichernBeenden();
        QCoreApplication::exit(0);
    });

    if (!ablaeufe.formLoad())
        return 0;

    // Commands from later starts and the desktop's shortcut portal, set up once
    // the window is up, so that neither holds up the start.
    Fernbefehlsserver fernbefehle(
        kanal, [&befehle](Fernbefehl befehl) { return befehle.fernbefehlAusfuehren(befehl); });
    QMetaObject::invokeMethod(
        &app,
        [&] {
            fernbefehle.starten();
            portalHotkey.starten();
            // The command this start was called with, no instance having run.
            if (aufruf.befehl != Fernbefehl::Keiner)
                befehle.fernbefehlAusfuehren(aufruf.befehl);
        },
        Qt::QueuedConnection);

    // From here on every end of the session saves the run. Before, a signal
    // ends the program at once, as it always did: the settings have not all
    // been read yet.
    Beendigungssignale signale;
    QObject::connect(&signale, &Beendigungssignale::empfangen, &fenster, [&ablaeufe] {
        ablaeufe.geordnetBeenden();
        // Also ends the event loops of open dialogs and boxes.
        QCoreApplication::exit(0);
    });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &fenster,
                     [&ablaeufe](QSessionManager&) { ablaeufe.sitzungSichern(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &fenster,
                     [&ablaeufe] { ablaeufe.geordnetBeenden(); });
    laufendeAblaeufe = &ablaeufe;
    std::atexit(beimProzessende);

    const int ergebnis = app.exec();
    laufendeAblaeufe = nullptr;
    return ergebnis;
}
