// SPDX-License-Identifier: GPL-3.0-or-later
#include "ablaeufe/ablaeufe.h"
#include "ablaeufe/menuebefehle.h"
#include "ablaeufe/systemanbindung.h"
#include "mainwindow/blinkpause.h"
#include "mainwindow/form1.h"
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
// wrong call, or a command the running instance (started for it when none
// ran) has taken or refused.
std::optional<int> aufrufBehandeln(const Aufruf& aufruf, Instanzpruefung& instanz,
                                   Befehlskanal& kanal, const std::function<bool()>& starten) {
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
    return fernbefehlSenden(aufruf.befehl, instanz, kanal, starten);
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

    standardDeskriptorenBelegen();
    // The command line. A command for the running instance is handed on before
    // anything of the user interface starts: such a call needs no display and
    // costs no start-up. Without a running instance this start starts the
    // program as a process of its own, hands it the instance lock and then
    // the command, and returns once it is carried out.
    const QStringList aufrufArgumente = argumente(argc, argv);
    IniDateiAblage dateien;
    QSettingsSpeicher speicher(dateien);
    // Where the runtime directory is not private, the lock goes beside the
    // settings, in their private folder; so does the command socket where
    // its place in the lock's folder is taken.
    LockDateiInstanzpruefung instanz(QFileInfo(dateien.dateiPfad(Ablage::anwendung)).path());
    UnixBefehlskanal kanal([&instanz] { return instanz.privateVerzeichnisse(); });
    const auto instanzStarten = [&instanz, &aufrufArgumente] {
        const int sperre = instanz.sperrDeskriptor();
        if (!eigenstaendigStarten(instanzArgumente(aufrufArgumente, sperre), sperre))
            return false;
        instanz.sperreAbgeben();
        return true;
    };
    // A start made so takes over the lock before anything asks for it.
    const auto aufrufAusfuehren = [&](const Aufruf& aufruf) {
        if (aufruf.sperre >= 0)
            instanz.sperreUebernehmen(aufruf.sperre);
        return aufrufBehandeln(aufruf, instanz, kanal, instanzStarten);
    };
    Aufruf aufruf = aufrufLesen(aufrufArgumente);
    // Qt's own options (-platform, -style, ...) are known only once
    // QApplication has taken them out of the arguments.
    const bool vielleichtQtOptionen = aufruf.qtOptionen;
    if (!vielleichtQtOptionen) {
        if (const std::optional<int> ende = aufrufAusfuehren(aufruf))
            return *ende;
    }

    SchriftenVorladen schriften;
    QApplication app(argc, argv);
    if (vielleichtQtOptionen) {
        aufruf = aufrufLesen(argumente(argc, argv));
        if (const std::optional<int> ende = aufrufAusfuehren(aufruf))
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
    GlobaleVariablen variablen = standardVariablen();
    Form1 fenster(variablen, dienste);
    Systemanbindung anbindung(fenster, variablen, dienste);
    Ablaeufe ablaeufe(fenster, anbindung, variablen, dienste);
    speicher.setSchreibfehlerBehandlung([&ablaeufe](const QString& datei, const QString& grund) {
        ablaeufe.schreibfehlerMelden(datei, grund);
    });
    // After "&Reinige Registry" the program ends without the exit save.
    Menuebefehle befehle(fenster, anbindung, variablen, dienste, [&ablaeufe] {
        ablaeufe.ohneSichernBeenden();
        QCoreApplication::exit(0);
    });

    // Commands from later starts are taken from the beginning, once this
    // process is sure to be the only instance: while a box of the start-up
    // waits for the user they are answered at once, after it carried out.
    Fernbefehlsserver fernbefehle(
        kanal, [&befehle](Fernbefehl befehl) { return befehle.fernbefehlAusfuehren(befehl); });
    if (!instanz.andereInstanzLaeuft())
        fernbefehle.starten();

    if (!ablaeufe.programmStarten())
        return 0;
    befehle.startAbgeschlossen();

    // The desktop's shortcut portal, set up once the window is up, so that it
    // does not hold up the start.
    QMetaObject::invokeMethod(
        &app, [&portalHotkey] { portalHotkey.starten(); }, Qt::QueuedConnection);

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
