// SPDX-License-Identifier: GPL-3.0-or-later
#include "ablaeufe/ablaeufe.h"
#include "ablaeufe/menuebefehle.h"
#include "ablaeufe/systemanbindung.h"
#include "mainwindow/blinkpause.h"
#include "mainwindow/form1.h"
#include "platform/dienste.h"
#include "settings/globalevariablen.h"
#include "settings/schluesseltabelle.h"
#include "system/befehlszeile.h"
#include "system/fernbefehle.h"

// The implementations of the platform: Grunddienste, Fensterdienste,
// Sitzungsende and plattformVorbereiten.
#ifdef Q_OS_WIN
#include "app/windowsdienste.h"
#else
#include "app/x11dienste.h"
#endif

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSessionManager>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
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
    plattformVorbereiten();

    // The command line. A command for the running instance is handed on before
    // anything of the user interface starts: such a call needs no display and
    // costs no start-up. Without a running instance this start starts the
    // program as a process of its own, hands it the instance lock and then
    // the command, and returns once it is carried out.
    const QStringList aufrufArgumente = argumente(argc, argv);
    Grunddienste grund;
    const auto instanzStarten = [&grund, &aufrufArgumente] {
        return grund.instanzStarten(aufrufArgumente);
    };
    // A start made so takes over the lock before anything asks for it.
    const auto aufrufAusfuehren = [&](const Aufruf& aufruf) {
        if (aufruf.sperre >= 0)
            grund.sperreUebernehmen(aufruf.sperre);
        return aufrufBehandeln(aufruf, grund.instanz, grund.kanal, instanzStarten);
    };
    Aufruf aufruf = aufrufLesen(aufrufArgumente);
    // Qt's own options (-platform, -style, ...) are known only once
    // QApplication has taken them out of the arguments.
    const bool vielleichtQtOptionen = aufruf.qtOptionen;
    if (!vielleichtQtOptionen) {
        if (const std::optional<int> ende = aufrufAusfuehren(aufruf))
            return *ende;
    }

    grund.programmStartet();
    QApplication app(argc, argv);
    if (vielleichtQtOptionen) {
        aufruf = aufrufLesen(argumente(argc, argv));
        if (const std::optional<int> ende = aufrufAusfuehren(aufruf))
            return *ende;
    }
    grund.anwendungDa();
    QApplication::setQuitOnLastWindowClosed(true);
    // Qt's own button captions ("Ja", "Nein", ...) in the system's language.
    QTranslator qtTexte;
    if (qtTexte.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexte);
    BlinkPause blinkPause;

    Fensterdienste system;
    Dienste dienste = system.dienste(grund);
    GlobaleVariablen variablen = standardVariablen();
    Form1 fenster(variablen, dienste);
    Systemanbindung anbindung(fenster, variablen, dienste);
    Ablaeufe ablaeufe(fenster, anbindung, variablen, dienste);
    grund.speicher.setSchreibfehlerBehandlung(
        [&ablaeufe](const QString& datei, const QString& warum) {
            ablaeufe.schreibfehlerMelden(datei, warum);
        });
    // After "&Reinige Registry" the program ends without the exit save.
    Menuebefehle befehle(fenster, anbindung, variablen, dienste, [&ablaeufe] {
        ablaeufe.ohneSichernBeenden();
        QCoreApplication::exit(0);
    });

    // Commands from later starts are taken from the beginning, once this
    // process is sure to be the only instance: while a box of the start-up
    // waits for the user they are answered at once, after it carried out.
    Fernbefehlsserver fernbefehle(grund.kanal, [&befehle](Fernbefehl befehl) {
        return befehle.fernbefehlAusfuehren(befehl);
    });
    if (!grund.instanz.andereInstanzLaeuft())
        fernbefehle.starten();

    if (!ablaeufe.programmStarten())
        return 0;
    befehle.startAbgeschlossen();

    // What the platform sets up once the window is up (on Linux the
    // desktop's shortcut portal), so that it does not hold up the start.
    QMetaObject::invokeMethod(
        &app, [&system] { system.gestartet(); }, Qt::QueuedConnection);

    // From here on every end of the session saves the run. Before, a signal
    // ends the program at once, as it always did: the settings have not all
    // been read yet.
    Sitzungsende sitzungsende(&fenster, [&ablaeufe] {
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
