// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/linkstandards.h"

#include "platform/einstellungsspeicher.h"
#include "settings/schluesseltabelle.h"

namespace {
const QString maskierung = QStringLiteral("§,");
const QString semikolon = QStringLiteral(";");
} // namespace

LinkStandard standardHtml() {
    return {QStringLiteral("Standard HTML"),
            QStringLiteral(R"(<a href="%URL" target="_blank">%ALTURL</a>)"),
            QStringLiteral(R"(<img border="0" src="%URL" alt="%ALT">)")};
}

LinkStandard standardPhpBB() {
    return {QStringLiteral("phpBB"), QStringLiteral("[URL]%URL[/URL]"),
            QStringLiteral("[IMG]%URL[/IMG]")};
}

LinkStandard standardAusDatensatz(const QString& datensatz) {
    // Empty fields keep their place, so that "Name;;Bild" has an empty link syntax.
    const TextList felder = zerlegt(datensatz, true);
    // Fields are counted from 1, and a record with fewer than three fields gives empty texts for
    // the rest: "phpBB;[URL]%URL[/URL]" has an empty image syntax, and "a§,b;x;y" names the
    // standard "a;b".
    auto feld = [&felder](qint32 i) {
        return i <= felder.n() ? ersetzen(felder[i], maskierung, semikolon) : QString();
    };
    return {feld(1), feld(2), feld(3)};
}

// Each field is escaped before the joining, so a ';' inside a syntax cannot start a new field;
// standardAusDatensatz undoes the escaping field by field.
QString datensatzAusStandard(const LinkStandard& standard) {
    return ersetzen(standard.name, semikolon, maskierung) + u';' +
           ersetzen(standard.linkSyntax, semikolon, maskierung) + u';' +
           ersetzen(standard.bildSyntax, semikolon, maskierung);
}

void standardsLaden(Einstellungsspeicher& speicher, GlobaleVariablen& variablen) {
    // Cleared first so that a reload replaces rather than appends; the three lists are filled
    // together and stay parallel, entry k of each belonging to the same standard.
    variablen.standardNamen.leeren();
    variablen.standardLinkSyntaxen.leeren();
    variablen.standardBildSyntaxen.leeren();
    auto aufnehmen = [&variablen](const LinkStandard& standard) {
        anhaengen(variablen.standardNamen, standard.name);
        anhaengen(variablen.standardLinkSyntaxen, standard.linkSyntax);
        anhaengen(variablen.standardBildSyntaxen, standard.bildSyntax);
    };
    for (const int slot : nummern(Schluessel::namestandards)) {
        const QString datensatz = lesen(speicher, Schluessel::namestandards, slot);
        // Empty slots are skipped, so list positions need not match slot numbers: with only slots
        // 0 and 3 filled, their standards take positions 1 and 2.
        if (!datensatz.isEmpty())
            aufnehmen(standardAusDatensatz(datensatz));
    }
    // Guarantees at least one entry, so position 1, which gemerkterStandard falls back to, exists
    // after every load.
    if (variablen.standardNamen.leer())
        aufnehmen(standardHtml());
}

qint32 gemerkterStandard(Einstellungsspeicher& speicher, const GlobaleVariablen& variablen) {
    const QString name = lesen(speicher, Schluessel::namestandard);
    if (name.isEmpty())
        return 1;
    // Only a positive position counts; a remembered name no longer among the loaded standards also
    // gives 1.
    const qint32 k = positionIn(variablen.standardNamen, name);
    return k > 0 ? k : 1;
}

// No range check here: k must be a position from 1 to n, such as gemerkterStandard returns.
void standardAktivieren(GlobaleVariablen& variablen, qint32 k) {
    variablen.aktiverStandardName = variablen.standardNamen[k];
    variablen.aktiveLinkSyntax = variablen.standardLinkSyntaxen[k];
    variablen.aktiveBildSyntax = variablen.standardBildSyntaxen[k];
}

void fallbackAktivieren(GlobaleVariablen& variablen) {
    const LinkStandard html = standardHtml();
    variablen.aktiverStandardName = html.name;
    variablen.aktiveLinkSyntax = html.linkSyntax;
    variablen.aktiveBildSyntax = html.bildSyntax;
}

void ersterStartSchreiben(Einstellungsspeicher& speicher) {
    eingebauteStandardsSchreiben(speicher);
    const QStringList altTexte = ersterStartWerte(Schluessel::alttextVorgabe);
    // The three values go to consecutive slots, from ersteNummer of alttextVorgabe to two above
    // it.
    for (qsizetype i = 0; i < altTexte.size(); ++i)
        schreiben(speicher, Schluessel::alttextVorgabe, altTexte[i],
                  ersteNummer(Schluessel::alttextVorgabe) + int(i));
}

void eingebauteStandardsSchreiben(Einstellungsspeicher& speicher) {
    // Overwrites slots 0 and 1 whatever they held.
    schreiben(speicher, Schluessel::namestandards, datensatzAusStandard(standardHtml()), 0);
    schreiben(speicher, Schluessel::namestandards, datensatzAusStandard(standardPhpBB()), 1);
}
