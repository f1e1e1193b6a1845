// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the system integration: the taskbar button and
// being brought back from the notification area or the minimised state.
#include "mainwindow/form1.h"

#include "mainwindow/listenfeld.h"
#include "platform/fensterverwaltung.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>

void Form1::taskleisteSetzen(bool anzeigen) {
    fensterverwaltung_.taskleisteZeigen(this, anzeigen);
}

void Form1::nichtMehrObenHalten() {
    fensterverwaltung_.obenHalten(this, false);
}

void Form1::menueZeigenBei(QPoint wo) {
    aktivieren();
    menu_->popup(wo);
}

void Form1::wiederherstellen() {
    // Raising and activating alone leave a minimised window unmapped.
    fensterverwaltung_.minimierungAufheben(this);
    show();
    bildschirmPruefen();
    if (!v_.onTop) {
        // To the very front without staying there.
        fensterverwaltung_.obenHalten(this, true);
        fensterverwaltung_.obenHalten(this, false);
    }
    raise();
    aktivieren();
}

void Form1::minimierungPruefen() {
    if (!(windowState() & Qt::WindowMinimized))
        return;
    // The icon or the taskbar button brings a minimised window back; without
    // them nothing would, so in that case it is not minimised at all.
    const bool zurueckzuholen = v_.anzeigeModus == 2 || (v_.anzeigeModus == 1 && trayiconDa_ &&
                                                         QSystemTrayIcon::isSystemTrayAvailable());
    if (!zurueckzuholen)
        fensterverwaltung_.minimierungAufheben(this);
}
