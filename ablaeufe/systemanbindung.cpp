// SPDX-License-Identifier: GPL-3.0-or-later
#include "ablaeufe/systemanbindung.h"

#include "mainwindow/form1.h"
#include "platform/dienste.h"
#include "settings/globalevariablen.h"

#include <QAction>

// The watcher is handed the clipboard service, the window's normieren to check clipboard text, and
// the window's conversion to run. The tray icon is a child of this object.
Systemanbindung::Systemanbindung(Form1& fenster, GlobaleVariablen& variablen, Dienste& dienste)
    : f_(fenster), v_(variablen), hotkey_(dienste.hotkey),
      watcher_(
          dienste.zwischenablage, [this](const QString& text) { return f_.normieren(text); },
          [this] { f_.ausZwischenablage(); }),
      trayicon_(this) {
    // A manager may hand any of the program's output back later in the run.
    connect(&f_, &Form1::codeVeroeffentlicht, &watcher_, &WatchClipboardM::ausgabeMerken);
    connect(&f_, &Form1::ueberwachenGewaehlt, this,
            &Systemanbindung::zwischenablageUeberwachenUmschalten);
    // A left click on the icon brings the window back; a right click opens its menu.
    connect(&trayicon_, &Trayicon::linksklick, &f_, &Form1::wiederherstellen);
    connect(&trayicon_, &Trayicon::rechtsklick, &f_, &Form1::menueZeigenBei);
}

void Systemanbindung::trayIconSetzen(bool anzeigen) {
    trayicon_.setzen(anzeigen);
    // The window is told the visibility the icon reports, not the value asked for.
    f_.trayiconGezeigt(trayicon_.sichtbar());
}

void Systemanbindung::anzeigeModusAnwenden() {
    // A size change left the window topmost; that ends here when onTop is off.
    if (!v_.onTop)
        f_.nichtMehrObenHalten();
    // Any anzeigeModus other than 0, 1 or 2 leaves both the icon and the taskbar button as they
    // are.
    switch (v_.anzeigeModus) {
    case 0:
        trayIconSetzen(false);
        f_.taskleisteSetzen(false);
        break;
    case 1:
        trayIconSetzen(true);
        f_.taskleisteSetzen(false);
        break;
    case 2:
        trayIconSetzen(false);
        f_.taskleisteSetzen(true);
        break;
    default:
        break;
    }
}

void Systemanbindung::hotkeyAnwenden() {
    hotkey_.hotkeyFreigeben();
    // The old hotkey is released first, so with hotkey_toggle off or a keycode below 1 (for
    // example 0) no hotkey stays registered.
    if (!v_.hotkey_toggle || v_.hotkey_keycode < 1)
        return;
    hotkey_.hotkeyRegistrieren(v_.hotkey_modifikator, v_.hotkey_keycode,
                               [this] { f_.ausZwischenablage(); });
}

void Systemanbindung::hotkeyFreigeben() {
    hotkey_.hotkeyFreigeben();
}

void Systemanbindung::ueberwachungStarten() {
    watcher_.ueberwachungStarten();
}

void Systemanbindung::ueberwachungBeenden() {
    watcher_.ueberwachungBeenden();
}

void Systemanbindung::zwischenablageUeberwachenUmschalten() {
    QAction* eintrag = f_.watchClipboardAktion();
    // The check mark and watchClipboard change together, so the exit save writes the state the
    // menu shows.
    if (eintrag->isChecked()) {
        eintrag->setChecked(false);
        v_.watchClipboard = false;
        ueberwachungBeenden();
    } else {
        eintrag->setChecked(true);
        v_.watchClipboard = true;
        ueberwachungStarten();
    }
}
