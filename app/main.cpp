// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/blinkpause.h"
#include "mainwindow/form1.h"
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

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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
    LockDateiInstanzpruefung instanz;
    Dienste dienste{speicher, meldungen, fensterverwaltung, hotkey, instanz};
    GlobaleVariablen variablen;
    Form1 fenster(variablen, dienste);
    Ablaeufe ablaeufe(fenster, variablen, dienste);
    // After "&Reinige Registry" the program ends without the exit save.
    Menuebefehle befehle(fenster, variablen, dienste, [] { QCoreApplication::exit(0); });

    if (!ablaeufe.formLoad())
        return 0;
    return app.exec();
}
