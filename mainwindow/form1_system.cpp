// SPDX-License-Identifier: GPL-3.0-or-later
// System integration of the main window: the notification-area icon, the
// taskbar button, the display mode, the clipboard watcher and the hotkey.
#include "mainwindow/form1.h"

#include "mainwindow/listenfeld.h"
#include "platform/fensterverwaltung.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>

void Form1::trayIconSetzen(bool anzeigen) {
    trayicon_.setzen(anzeigen);
}

void Form1::taskleisteSetzen(bool anzeigen) {
    fensterverwaltung_.taskleisteZeigen(this, anzeigen);
}

void Form1::anzeigeModusAnwenden() {
    // A size change left the window topmost; that ends here when onTop is off.
    if (!v_.onTop)
        fensterverwaltung_.obenHalten(this, false);
    switch (v_.anzeigeModus) {
    case 0:
        trayIconSetzen(false);
        taskleisteSetzen(false);
        break;
    case 1:
        trayIconSetzen(true);
        taskleisteSetzen(false);
        break;
    case 2:
        trayIconSetzen(false);
        taskleisteSetzen(true);
        break;
    default:
        break;
    }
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
    const bool zurueckzuholen =
        v_.anzeigeModus == 2 ||
        (v_.anzeigeModus == 1 && trayicon_.sichtbar() && QSystemTrayIcon::isSystemTrayAvailable());
    if (!zurueckzuholen)
        fensterverwaltung_.minimierungAufheben(this);
}

void Form1::hotkeyAnwenden() {
    hotkey_.hotkeyFreigeben();
    if (!v_.hotkey_toggle || v_.hotkey_keycode < 1)
        return;
    hotkey_.hotkeyRegistrieren(v_.hotkey_modifikator, v_.hotkey_keycode,
                               [this] { ausZwischenablage(); });
}

void Form1::hotkeyFreigeben() {
    hotkey_.hotkeyFreigeben();
}

void Form1::ueberwachungStarten() {
    watcher_.ueberwachungStarten();
}

void Form1::ueberwachungBeenden() {
    watcher_.ueberwachungBeenden();
}

void Form1::zwischenablageUeberwachenUmschalten() {
    if (watchClipboardmnu_->isChecked()) {
        watchClipboardmnu_->setChecked(false);
        v_.watchClipboard = false;
        ueberwachungBeenden();
    } else {
        watchClipboardmnu_->setChecked(true);
        v_.watchClipboard = true;
        ueberwachungStarten();
    }
}
