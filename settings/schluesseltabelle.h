// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/adressen.h"
#include "settings/globalevariablen.h"

#include <QList>
#include <QStringList>

class Einstellungsspeicher;

// Names under which everything is stored.
namespace Ablage {
inline const QString anwendung = QStringLiteral("TarvoLinkGenerator");
inline const QString vorgaenger = QStringLiteral("RARudiverirerev");
inline const QString abschnitt = QStringLiteral("Startup");
} // namespace Ablage

// Every key of section "Startup". The indexed families stand for several keys:
// the key's name followed by its number.
enum class Schluessel {
    zweiInstanzen,
    einstellungenResetten,
    abgestuerzt,
    ersterStart,
    namestandards, // namestandards0 to namestandards5, the link standard slots
    namestandard,
    alttextVorgabe, // alttext1 to alttext5, the alt-text defaults
    alttext,        // the text of the alt-text box
    history,        // history0 to history4
    bildendungen,
    urlanfaenge,
    onTop,
    rechtsklickquits,
    emailerkennung,
    smileysaktiviert,
    smileybasisurl,
    smileyendung,
    allowHTMLStandards,
    captionmodus,
    hotkey_toggle,
    hotkey_keycode,
    hotkey_modifikator,
    iLinkerkennung,
    watchClipboard,
    allowWatchClipboard,
    altTextloeschen,
    savePosition,
    altx,
    alty,
    anzeigeModus,
    hoehe,
};

// The numbers of a family's keys are ersteNummer to ersteNummer + anzahl - 1;
// a single key has one, whose number is not part of its name.
constexpr int ersteNummer(Schluessel s) {
    return s == Schluessel::alttextVorgabe ? 1 : 0;
}
constexpr int anzahl(Schluessel s) {
    switch (s) {
    case Schluessel::namestandards:
        return 6;
    case Schluessel::alttextVorgabe:
    case Schluessel::history:
        return 5;
    default:
        return 1;
    }
}
// The link standard slots that the editor and "Standardwerte" write; the last
// slot is only ever read (and emptied by the editor once its standard has
// found a row).
inline constexpr int beschreibbareStandards = anzahl(Schluessel::namestandards) - 1;

// The numbers of a key's family, in order.
QList<int> nummern(Schluessel s);

// The name of a key as start-up reads it ("history3" for number 3 of history).
// The store finds a key whatever its letter case.
QString schluesselName(Schluessel s, int nummer = 0);

// The stored text of a key; the empty text when there is none.
QString lesen(Einstellungsspeicher& speicher, Schluessel s, int nummer = 0);
// Writes a key under the spelling the program writes it in (the exit save
// writes "ersterstart" and "altText"). True when it reached the store.
bool schreiben(Einstellungsspeicher& speicher, Schluessel s, const QString& wert, int nummer = 0);

// A key's value by the rule of its row: a Boolean ("Wahr"/"Falsch", each
// key's own default for any other text) or a number (its default for an empty
// or unreadable text).
bool wahrLesen(Einstellungsspeicher& speicher, Schluessel s);
qint32 zahlLesen(Einstellungsspeicher& speicher, Schluessel s);

// Reads a key mirrored by a shared variable into it, by the rule of its row;
// a list key also rebuilds its list. Writes such a key from its variable.
void einstellungLesen(Einstellungsspeicher& speicher, GlobaleVariablen& variablen, Schluessel s);
void einstellungSchreiben(Einstellungsspeicher& speicher, const GlobaleVariablen& variablen,
                          Schluessel s);

// The Boolean variable that mirrors a key.
bool& wahrSpiegel(GlobaleVariablen& variablen, Schluessel s);

// The defaults of the rows: what a key reads as from an empty store on a first
// start. standardVariablen gives every mirrored variable its default.
bool standardWahr(Schluessel s);
qint32 standardZahl(Schluessel s);
QString standardText(Schluessel s);
GlobaleVariablen standardVariablen();
// The values a first start writes to a family (the alt-text defaults).
QStringList ersterStartWerte(Schluessel s);

// The reading rules alone.
bool boolLesen(const QString& text, bool standard);
qint32 int16Lesen(const QString& text, qint32 standard);
qint32 int32Lesen(const QString& text, qint32 standard);
