// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Einstellungsspeicher;
class Form1;
struct Dienste;
struct GlobaleVariablen;

// Stores the window's outer top-left corner as altx and alty.
void positionSpeichern(const Form1& fenster, Einstellungsspeicher& speicher);

// The start-up of the main window, before it is first shown, and the save that
// runs once when it closes. Both work through Form1's public operations.
class Ablaeufe {
public:
    Ablaeufe(Form1& fenster, GlobaleVariablen& variablen, Dienste& dienste);

    // Form_Load: refuses a second instance, offers a reset after a run that did
    // not end cleanly, writes the first-start defaults, reads every setting,
    // restores and shows the window, starts the hooks. False when the program
    // is to end at once (a second instance), without showing a window.
    bool formLoad();

    // Form_QueryUnload: writes the settings back and clears the crash marker.
    void formQueryUnload();

private:
    bool zweiteInstanz();
    void absturzPruefen();

    Form1& f_;
    GlobaleVariablen& v_;
    Dienste& d_;
    Einstellungsspeicher& s_;
};
