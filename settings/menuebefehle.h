#pragma once

class Form1;
struct Dienste;
struct GlobaleVariablen;

// The commands of the main window's menu that open a dialog: around each the
// main window steps back (taskbar button, watcher stopped, not topmost) and
// afterwards re-applies every setting in a fixed order.
class Menuebefehle {
public:
    Menuebefehle(Form1& fenster, GlobaleVariablen& variablen, Dienste& dienste);

    // "Konfigurieren...": the link standards editor, then the standards
    // reloaded and the window brought back.
    void editorBefehl();

private:
    Form1& f_;
    GlobaleVariablen& v_;
    Dienste& d_;
};
