#include "mainwindow/form1.h"
#include "platform/qsettingsspeicher.h"
#include "settings/ablaeufe.h"
#include "settings/globalevariablen.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(true);

    QSettingsSpeicher speicher;
    GlobaleVariablen variablen;
    Form1 fenster(variablen, speicher);
    Ablaeufe ablaeufe(fenster, variablen, speicher);

    ablaeufe.formLoad();
    return app.exec();
}
