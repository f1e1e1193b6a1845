// SPDX-License-Identifier: GPL-3.0-or-later
// Link standard records: arbitrary stored text in the six slots, the record
// form written and read back, and the remembered standard.

#include "fakes/speicherfake.h"
#include "fuzzeingabe.h"
#include "referenz.h"
#include "settings/linkstandards.h"
#include "settings/schluesseltabelle.h"

#include <array>

namespace {

const QString maskierung = QStringLiteral("§,");

// The fields of a record as the loader must see them: split at ";" keeping
// empty fields, every "§," in a field read as ";", missing fields empty.
LinkStandard erwarteterStandard(const QString& datensatz) {
    const QStringList felder = referenz::zerlegen(datensatz, QStringLiteral(";"), true);
    auto feld = [&felder](qsizetype i) {
        return i < felder.size()
                   ? referenz::ersetzen(felder[i], maskierung, QStringLiteral(";")).text
                   : QString();
    };
    return {feld(0), feld(1), feld(2)};
}

void datensatzPruefen(const QString& datensatz) {
    const LinkStandard s = standardAusDatensatz(datensatz);
    const LinkStandard erwartet = erwarteterStandard(datensatz);
    PRUEFEN(s == erwartet, {"datensatz", datensatz}, {"name", s.name}, {"linkSyntax", s.linkSyntax},
            {"bildSyntax", s.bildSyntax});

    // Written again, a loaded record gives back its first three fields exactly,
    // whatever "§," they hold: reading turns each "§," into ";" and writing
    // turns each ";" back.
    QStringList felder = referenz::zerlegen(datensatz, QStringLiteral(";"), true).mid(0, 3);
    while (felder.size() < 3)
        felder.append(QString());
    PRUEFEN(datensatzAusStandard(s) == felder.join(u';'), {"datensatz", datensatz},
            {"neu geschrieben", datensatzAusStandard(s)});
}

void rundreisePruefen(const LinkStandard& s) {
    const QString datensatz = datensatzAusStandard(s);
    // Exactly the two separators between the fields remain.
    PRUEFEN(datensatz.count(u';') == 2, {"datensatz", datensatz});

    const LinkStandard gelesen = standardAusDatensatz(datensatz);
    const bool maskiert = s.name.contains(maskierung) || s.linkSyntax.contains(maskierung) ||
                          s.bildSyntax.contains(maskierung);
    // A field that holds no "§," comes back as it was written ...
    if (!maskiert)
        PRUEFEN(gelesen == s, {"name", s.name}, {"linkSyntax", s.linkSyntax},
                {"bildSyntax", s.bildSyntax}, {"datensatz", datensatz});
    // ... and in every case each field comes back with its own "§," read as ";"
    // and nothing else changed.
    const LinkStandard erwartet{
        referenz::ersetzen(s.name, maskierung, QStringLiteral(";")).text,
        referenz::ersetzen(s.linkSyntax, maskierung, QStringLiteral(";")).text,
        referenz::ersetzen(s.bildSyntax, maskierung, QStringLiteral(";")).text};
    PRUEFEN(gelesen == erwartet, {"name", s.name}, {"linkSyntax", s.linkSyntax},
            {"bildSyntax", s.bildSyntax});
}

void ladenPruefen(const std::array<QString, 6>& plaetze, const QString& namestandard,
                  const std::array<bool, 6>& grossgeschrieben) {
    SpeicherFake speicher;
    for (int i = 0; i < 6; ++i) {
        // Key names meet whatever their letter case.
        const QString schluessel = grossgeschrieben[i]
                                       ? schluesselName(Schluessel::namestandards, i).toUpper()
                                       : schluesselName(Schluessel::namestandards, i);
        if (!plaetze[i].isEmpty() || grossgeschrieben[i])
            speicher.setzeStartup(schluessel, plaetze[i]);
    }
    if (!namestandard.isEmpty())
        speicher.setzeStartup(QStringLiteral("namestandard"), namestandard);

    GlobaleVariablen v = standardVariablen();
    anhaengen(v.standardNamen, QStringLiteral("vorher")); // reloading starts afresh
    standardsLaden(speicher, v);
    PRUEFEN(speicher.schreibvorgaenge.isEmpty());

    QList<LinkStandard> erwartet;
    for (const QString& datensatz : plaetze) {
        if (!datensatz.isEmpty())
            erwartet.append(erwarteterStandard(datensatz));
    }
    if (erwartet.isEmpty())
        erwartet.append(standardHtml());

    const qint32 n = v.standardNamen.n();
    PRUEFEN(n == erwartet.size() && v.standardLinkSyntaxen.n() == n &&
            v.standardBildSyntaxen.n() == n);
    PRUEFEN(v.standardNamen[0].isEmpty() && v.standardLinkSyntaxen[0].isEmpty() &&
            v.standardBildSyntaxen[0].isEmpty());
    for (qint32 i = 1; i <= n; ++i) {
        const LinkStandard geladen{v.standardNamen[i], v.standardLinkSyntaxen[i],
                                   v.standardBildSyntaxen[i]};
        PRUEFEN(geladen == erwartet[i - 1], {"name", geladen.name});
    }

    // The remembered standard: its first exact match, else the first one.
    const qint32 k = gemerkterStandard(speicher, v);
    PRUEFEN(k >= 1 && k <= n, {"namestandard", namestandard});
    qint32 erwartetK = 1;
    for (qint32 i = 1; i <= n && !namestandard.isEmpty(); ++i) {
        if (v.standardNamen[i] == namestandard) {
            erwartetK = i;
            break;
        }
    }
    PRUEFEN(k == erwartetK, {"namestandard", namestandard});
    standardAktivieren(v, k);
    PRUEFEN(v.aktiverStandardName == v.standardNamen[k] &&
            v.aktiveLinkSyntax == v.standardLinkSyntaxen[k] &&
            v.aktiveBildSyntax == v.standardBildSyntaxen[k]);

    // The fallback replaces the active standard and leaves the loaded ones.
    const TextList namen = v.standardNamen;
    fallbackAktivieren(v);
    PRUEFEN((LinkStandard{v.aktiverStandardName, v.aktiveLinkSyntax, v.aktiveBildSyntax} ==
             standardHtml()));
    PRUEFEN(v.standardNamen == namen);

    // The built-in standards take slots 0 and 1 and load first.
    eingebauteStandardsSchreiben(speicher);
    standardsLaden(speicher, v);
    PRUEFEN(v.standardNamen.n() >= 2);
    PRUEFEN((LinkStandard{v.standardNamen[1], v.standardLinkSyntaxen[1],
                          v.standardBildSyntaxen[1]} == standardHtml()));
    PRUEFEN((LinkStandard{v.standardNamen[2], v.standardLinkSyntaxen[2],
                          v.standardBildSyntaxen[2]} == standardPhpBB()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    Fuzzeingabe e(daten, groesse);
    std::array<bool, 6> grossgeschrieben{};
    for (bool& g : grossgeschrieben)
        g = e.schalter();
    std::array<QString, 6> plaetze;
    for (QString& s : plaetze)
        s = e.text(2048);
    const QString namestandard = e.text(256);
    LinkStandard standard;
    standard.name = e.text(256);
    standard.linkSyntax = e.text(2048);
    standard.bildSyntax = e.text(2048);

    for (const QString& s : plaetze)
        datensatzPruefen(s);
    rundreisePruefen(standard);
    ladenPruefen(plaetze, namestandard, grossgeschrieben);
    return 0;
}
