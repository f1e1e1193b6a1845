// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The texts of the options dialog's boxes and the targets of its link labels.

// A frame's help box: its title and its text in pieces, one line each.
struct Optionenhilfe {
    QString titel;
    QStringList stuecke;

    // The pieces joined by CR LF.
    QString text() const;
};

Optionenhilfe hilfeAnzeigeoptionen(); // Label8, frame "Anzeigeoptionen"
Optionenhilfe hilfeUrlAnfaenge();     // Label11, frame "URL-Anfänge && Bildendungen"
Optionenhilfe hilfeSmileys();         // Label12, frame "Smileys"
Optionenhilfe hilfeAltText();         // Label9, frame "Alt-Text Standardeinträge"
Optionenhilfe hilfeSonstiges();       // Label10, frame "Sonstiges"
Optionenhilfe hilfeHotkey();          // Label15, frame "Hotkey"

// The hints shown when the user changes a setting.
QString hinweisTitel();              // title of the two well-meant hints
QString hinweisLinkerkennungText();  // unchecking "Intelligente Linkerkennung"
QString hinweisZwischenablageText(); // allowing clipboard watching
QString positionFrageTitel();        // unchecking "Position beim Beenden speichern"
QString positionFrageText();
QString captionHinweisTitel(); // any caption mode but "immer"
QString captionHinweisText();

// The boxes of the buttons and of the two small editors.
QString standardwerteFrageTitel();
QString standardwerteFrageText();
QString registryFrageTitel();
QString registryFrageText();
QString beendenFrageTitel();
QString beendenFrageText();
QString zuvieleEintraegeTitel();
QString zuvieleEintraegeText(int hoechstzahl);
QString eintragHinzufuegenAufforderung();
QString eintragHinzufuegenTitel();
QString eintragLoeschenTitel();
QString eintragLoeschenText(const QString& eintrag);
QString ungueltigeTastenkombinationTitel();
QString ungueltigeTastenkombinationText();

// Where the link labels of the frame "Kontakt && Netz" lead.
QString zielEmail();
QString zielFaq();
QString zielHomepage();
