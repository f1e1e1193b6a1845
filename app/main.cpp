#include "mainwindow/form1.h"
#include "platform/qsettingsspeicher.h"
#include "platform/qtmeldungen.h"
#include "platform/x11fensterverwaltung.h"
#include "settings/ablaeufe.h"
#include "settings/globalevariablen.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(true);

    QSettingsSpeicher speicher;
    QtMeldungen meldungen;
    X11Fensterverwaltung fensterverwaltung;
    GlobaleVariablen variablen;
    Form1 fenster(variablen, speicher, meldungen, fensterverwaltung);
    Ablaeufe ablaeufe(fenster, variablen, speicher);

    ablaeufe.formLoad();
    return app.exec();
}
