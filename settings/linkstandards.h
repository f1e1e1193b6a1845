// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/globalevariablen.h"

class Einstellungsspeicher;

// A named pair of templates: one for ordinary links, one for images.
struct LinkStandard {
    QString name;
    QString linkSyntax;
    QString bildSyntax;
    friend bool operator==(const LinkStandard&, const LinkStandard&) = default;
};

// The two standards every store starts with; the first is also the fallback.
LinkStandard standardHtml();
LinkStandard standardPhpBB();

// Stored form: name, link syntax and image syntax joined by ";", every ";"
// inside a field written as "§,". Missing fields read as empty texts.
LinkStandard standardAusDatensatz(const QString& datensatz);
QString datensatzAusStandard(const LinkStandard& standard);

// Reloads standardNamen, standardLinkSyntaxen and standardBildSyntaxen from
// slots 0 to 5, skipping empty ones; with none stored, the fallback alone.
void standardsLaden(Einstellungsspeicher& speicher, GlobaleVariablen& variablen);

// The position (1..n) of the standard named by namestandard, or 1.
qint32 gemerkterStandard(Einstellungsspeicher& speicher, const GlobaleVariablen& variablen);

// Copies entry k of the loaded lists into the active standard.
void standardAktivieren(GlobaleVariablen& variablen, qint32 k);

// Makes the built-in HTML standard active without touching the loaded lists.
void fallbackAktivieren(GlobaleVariablen& variablen);

// Writes the two built-in standards to slots 0 and 1.
void eingebauteStandardsSchreiben(Einstellungsspeicher& speicher);

// What a first start writes: the built-in standards and the alt-text defaults.
void ersterStartSchreiben(Einstellungsspeicher& speicher);
