#pragma once

class Einstellungsspeicher;
class Form1;
struct GlobaleVariablen;

// The start-up of the main window, before it is first shown, and the save that
// runs once when it closes. Both work through Form1's public operations.
class Ablaeufe {
public:
    Ablaeufe(Form1& fenster, GlobaleVariablen& variablen, Einstellungsspeicher& speicher);

    // Form_Load: reads every setting, writes the first-start defaults, restores
    // the window, shows it.
    void formLoad();

    // Form_QueryUnload: writes the settings back and clears the crash marker.
    void formQueryUnload();

    // Stores the window's outer top-left corner as altx and alty.
    void positionSpeichern();

private:
    Form1& f_;
    GlobaleVariablen& v_;
    Einstellungsspeicher& s_;
};
