// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/blinkpause.h"
#include "mainwindow/form1.h"
#include "platform/beendigungssignale.h"
#include "platform/dienste.h"
#include "platform/instanzpruefung.h"
#include "platform/qsettingsspeicher.h"
#include "platform/qtmeldungen.h"
#include "platform/schriftenvorladen.h"
#include "platform/x11fensterverwaltung.h"
#include "platform/x11hotkey.h"
#include "settings/ablaeufe.h"
#include "settings/globalevariablen.h"
#include "settings/menuebefehle.h"
#include "settings/schluesseltabelle.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSessionManager>
#include <QTranslator>

#include <cstdlib>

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
} // namespace

int main(int argc, char* argv[]) {
    // The system-wide hotkey and watching the clipboard need X11: in a Wayland
    // session the program runs on XWayland unless a platform was chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         qgetenv("XDG_SESSION_TYPE") == "wayland") &&
        !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    SchriftenVorladen schriften;
    QApplication app(argc, argv);
    schriften.datenbankVorladen();
    QApplication::setQuitOnLastWindowClosed(true);
    // Qt's own button captions ("Ja", "Nein", ...) in the system's language.
    QTranslator qtTexte;
    if (qtTexte.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexte);
    BlinkPause blinkPause;

    QSettingsSpeicher speicher;
    QtMeldungen meldungen;
    X11Fensterverwaltung fensterverwaltung;
    X11Hotkey hotkey;
    // Where the runtime directory is not private, the lock goes beside the
    // settings, in their private folder.
    LockDateiInstanzpruefung instanz(QFileInfo(speicher.dateiPfad(Ablage::anwendung)).path());
    Dienste dienste{speicher, meldungen, fensterverwaltung, hotkey, instanz};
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
