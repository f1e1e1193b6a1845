// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "system/hotkey.h"
#include "system/trayicon.h"
#include "system/watchclipboard.h"

#include <QObject>

class Form1;
struct Dienste;
struct GlobaleVariablen;

// The program's ties to the desktop beyond its window: the notification-area
// icon, the system-wide hotkey and the clipboard watcher. The sequences own
// and switch them; what they do ends in the main window (the hotkey and the
// watcher take the clipboard's address in, the icon brings the window back and
// opens its menu).
class Systemanbindung : public QObject {
    Q_OBJECT

public:
    Systemanbindung(Form1& fenster, GlobaleVariablen& variablen, Dienste& dienste);

    // The notification-area icon: true adds it once, false removes it.
    void trayIconSetzen(bool anzeigen);
    // anzeigeModus: 0 neither icon nor taskbar button, 1 icon, 2 taskbar
    // button; with onTop off the window stops being topmost here.
    void anzeigeModusAnwenden();
    // Releases any hotkey and registers the one the settings describe.
    void hotkeyAnwenden();
    void hotkeyFreigeben();
    void ueberwachungStarten();
    void ueberwachungBeenden();
    // The menu item "Zwischenablage überwachen": toggles by its check mark.
    void zwischenablageUeberwachenUmschalten();

    WatchClipboardM& watcher() { return watcher_; }
    Hotkey& hotkey() { return hotkey_; }
    Trayicon& trayicon() { return trayicon_; }

private:
    Form1& f_;
    GlobaleVariablen& v_;
    Hotkey hotkey_;
    WatchClipboardM watcher_;
    Trayicon trayicon_;
};
