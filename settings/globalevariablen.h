// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/codeerzeugen.h"
#include "core/textlist.h"

#include <QString>

// The address beginnings every list starts with, whatever is stored.
inline const QString eingebauteUrlanfaenge = QStringLiteral("http://;https://;ftp://");

// The program's shared state: the mirrors of the stored settings and the few
// variables that the windows and sequences pass between them. One instance is
// owned by the program and handed by reference to whoever needs it.
//
// Made only by standardVariablen() of the key table (settings/schluesseltabelle.h),
// which gives every mirror the default of its key, so that no instance starts
// from values of its own.
struct GlobaleVariablen {
    // Mirrors of stored settings, under their keys' names.
    bool onTop = false;
    bool rechtsklickquits = false;
    bool emailerkennung = false;
    bool smileysaktiviert = false;
    QString smileybasisurl;
    QString smileyendung;
    bool allowHTMLStandards = false;
    qint32 captionmodus = 0;
    bool hotkey_toggle = false;
    qint32 hotkey_keycode = 0;
    qint32 hotkey_modifikator = 0;
    bool iLinkerkennung = false;
    bool watchClipboard = false;
    bool allowWatchClipboard = false;
    bool altTextloeschen = false;
    bool savePosition = false;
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

private:
    GlobaleVariablen() = default;
    friend GlobaleVariablen standardVariablen();
};
