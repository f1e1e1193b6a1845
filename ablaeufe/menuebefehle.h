// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "system/fernbefehle.h"

#include <functional>

class Form1;
class Systemanbindung;
struct Dienste;
struct GlobaleVariablen;

// The commands of the main window's menu that open a dialog: around each the
// main window steps back (taskbar button, watcher stopped, not topmost) and
// afterwards re-applies every setting in a fixed order.
class Menuebefehle {
public:
    // beenden ends the program at once, without the exit save, when the
    // options dialog has emptied the store.
    Menuebefehle(Form1& fenster, Systemanbindung& anbindung, GlobaleVariablen& variablen,
                 Dienste& dienste, std::function<void()> beenden);

    // "&Optionen": the options dialog, with the watcher and the hotkey
    // released, then every setting re-applied; again while the dialog asks
    // to be reopened.
    void optionenBefehl();

    // "Konfigurieren...": the link standards editor, then the standards
    // reloaded and the window brought back.
    void editorBefehl();

    // A command from the command line of a later start. It does what its
    // counterpart in the window does at this moment: converting the clipboard
    // is the hotkey's job, so it does nothing while the options dialog has the
    // hotkey released; ending waits for every dialog and box to close;
    // showing brings an open dialog to the front along with the window.
    // Before the start-up is done, a command can only come while one of its
    // boxes waits for the user: showing brings the box to the front, every
    // other command is refused as while a dialog is open.
    Fernergebnis fernbefehlAusfuehren(Fernbefehl befehl);

    // The start-up is done: from now on the commands are carried out.
    void startAbgeschlossen() { gestartet_ = true; }

private:
    bool optionenEinmal();

    Form1& f_;
    Systemanbindung& a_;
    GlobaleVariablen& v_;
    Dienste& d_;
    std::function<void()> beenden_;
    bool beendet_ = false;
    bool gestartet_ = false;
    bool optionenOffen_ = false; // from releasing the hotkey to registering it again
};
