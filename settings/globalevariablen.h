// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/codeerzeugen.h"
#include "core/textlist.h"

#include <QString>

// The program's shared state: the mirrors of the stored settings and the few
// variables that the windows and sequences pass between them. One instance is
// owned by the program and handed by reference to whoever needs it.
struct GlobaleVariablen {
    // Every mirror starts with the default of its key in the key table.
    GlobaleVariablen();

    // Mirrors of stored settings, under their keys' names.
    bool onTop;
    bool rechtsklickquits;
    bool emailerkennung;
    bool smileysaktiviert;
    QString smileybasisurl;
    QString smileyendung;
    bool allowHTMLStandards;
    qint32 captionmodus;
    bool hotkey_toggle;
    qint32 hotkey_keycode;
    qint32 hotkey_modifikator;
    bool iLinkerkennung;
    bool watchClipboard;
    bool allowWatchClipboard;
    bool altTextloeschen;
    bool savePosition;
    qint32 anzeigeModus;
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
