#include "mainwindow/blinkpause.h"
#include "mainwindow/form1.h"
#include "platform/globalerhotkey.h"
#include "platform/qsettingsspeicher.h"
#include "platform/qtmeldungen.h"
#include "platform/x11fensterverwaltung.h"
#include "platform/x11hotkey.h"
#include "settings/ablaeufe.h"
#include "settings/globalevariablen.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The system-wide hotkey and watching the clipboard need X11: in a Wayland
    // session the program runs on XWayland unless a platform was chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         qgetenv("XDG_SESSION_TYPE") == "wayland") &&
        !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(true);
    BlinkPause blinkPause;

    QSettingsSpeicher speicher;
    QtMeldungen meldungen;
    X11Fensterverwaltung fensterverwaltung;
    X11Hotkey hotkey;
    Dienste dienste{speicher, meldungen, fensterverwaltung, hotkey};
    GlobaleVariablen variablen;
    Form1 fenster(variablen, dienste);
    Ablaeufe ablaeufe(fenster, variablen, speicher);

    ablaeufe.formLoad();
    return app.exec();
}
