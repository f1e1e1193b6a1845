// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/codeerzeugen.h"
#include "core/textlist.h"

#include <QString>

// The program's shared state: the mirrors of the stored settings and the few
// variables that the windows and sequences pass between them. One instance is
// owned by the program and handed by reference to whoever needs it.
struct GlobaleVariablen {
    // Mirrors of stored settings, under their keys' names.
    bool onTop = true;
    bool rechtsklickquits = true;
    bool emailerkennung = true;
    bool smileysaktiviert = true;
    QString smileybasisurl;
    QString smileyendung;
    bool allowHTMLStandards = true;
    qint32 captionmodus = 0;
    bool hotkey_toggle = true;
    qint32 hotkey_keycode = 119;
    qint32 hotkey_modifikator = 1;
    bool iLinkerkennung = true;
    bool watchClipboard = false;
    bool allowWatchClipboard = false;
    bool altTextloeschen = false;
    bool savePosition = true;
    qint32 anzeigeModus = 0;
    QString bildendungen;
    QString urlanfaenge;

    // Derived lists and the loaded link standards.
    TextList bildendungenListe;
    TextList urlanfaengeListe;
    TextList standardNamen;
    TextList standardLinkSyntaxen;
    TextList standardBildSyntaxen;
    QString aktiverStandardName;
    QString aktiveLinkSyntax;
    QString aktiveBildSyntax;

    bool ersterStart = true;
    bool vordergrundErlaubt = false;
    bool positionJetztSpeichern = false;
    bool optionenNeuOeffnen = false;
    bool captionSichtbar = true;

    // Rebuilds bildendungenListe from bildendungen.
    void bildendungenZerlegen();
    // Rebuilds urlanfaengeListe: the three built-in beginnings, then urlanfaenge.
    void urlanfaengeZerlegen();

    // What the markup generation reads, taken from the variables above.
    Erzeugungsregeln erzeugungsregeln() const;
    Erkennungsregeln erkennungsregeln() const;
};
