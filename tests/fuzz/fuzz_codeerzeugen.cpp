// SPDX-License-Identifier: GPL-3.0-or-later
// codeErzeugen and normieren with arbitrary address, link text, templates and
// rules: the same markup as the plain implementation, never longer than the
// markup limit, and normalised addresses that stay accepted.

#include "core/codeerzeugen.h"
#include "fuzzeingabe.h"
#include "referenz.h"

namespace {

const QString eingebauteAnfaenge = QStringLiteral("http://;https://;ftp://");

void normierenPruefen(const QString& eingabe, const Erkennungsregeln& regeln) {
    const QStringList anfaenge = regeln.urlanfaengeListe.eintraege();
    const QString ergebnis = normieren(eingabe, regeln);
    const referenz::Normiert erwartet =
        referenz::normieren(eingabe, regeln.emailerkennung, regeln.iLinkerkennung, anfaenge);
    PRUEFEN(ergebnis == erwartet.ergebnis, {"eingabe", eingabe}, {"ergebnis", ergebnis},
            {"erwartet", erwartet.ergebnis}, {"anfaenge", anfaenge.join(u'|')});
    if (ergebnis.isEmpty())
        return;

    // Normalising an accepted address once more. It is not true that every
    // accepted address is accepted again: a forced address loses its marker and
    // may then begin with no URL beginning ("a.b§" gives "a.b", which is
    // rejected), and "mailto:" made by the e-mail recognition is only a URL
    // beginning when the user's list holds it. What holds exactly:
    const QString nochmal = normieren(ergebnis, regeln);
    switch (erwartet.weg) {
    case referenz::Weg::Anfang:
    case referenz::Weg::OhneErkennung:
        // accepted through its beginning, or taken as it came: a fixed point.
        PRUEFEN(nochmal == ergebnis, {"eingabe", eingabe}, {"ergebnis", ergebnis},
                {"nochmal", nochmal});
        break;
    case referenz::Weg::Email:
        // the mailto: address is kept unchanged exactly when link recognition
        // is off, or it ends in no force marker and its head is a URL beginning;
        // without a marker and without such a beginning it is rejected; with a
        // marker (the address itself ended in one) it is accepted, shortened by
        // the marker.
        if (!regeln.iLinkerkennung) {
            PRUEFEN(nochmal == ergebnis, {"eingabe", eingabe}, {"nochmal", nochmal});
        } else if (!ergebnis.endsWith(u'$') && !ergebnis.endsWith(u'§')) {
            const bool anfang = beginntMitEinem(regeln.urlanfaengeListe, ergebnis);
            PRUEFEN(nochmal == (anfang ? ergebnis : QString()), {"eingabe", eingabe},
                    {"ergebnis", ergebnis}, {"nochmal", nochmal});
        } else {
            PRUEFEN(nochmal.startsWith(QStringLiteral("mailto:")) && ergebnis.startsWith(nochmal) &&
                        nochmal.size() < ergebnis.size(),
                    {"eingabe", eingabe}, {"ergebnis", ergebnis}, {"nochmal", nochmal});
        }
        break;
    case referenz::Weg::Erzwungen:
        // nothing beyond the comparison with the plain implementation.
    case referenz::Weg::Abgelehnt:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    Fuzzeingabe e(daten, groesse);
    Erzeugungsregeln regeln;
    regeln.erkennung.emailerkennung = e.schalter();
    regeln.erkennung.iLinkerkennung = e.schalter();
    regeln.smileysaktiviert = e.schalter();
    // The program always puts the three built-in beginnings first; arbitrary
    // lists are allowed too, since normieren takes whatever it is given.
    const bool eingebaute = e.schalter();
    // Rarely, repeat the address or the link text so that the markup limit
    // comes within reach of the input's size.
    const int wiederholungAuswahl = e.zahl<int>(0, 31);
    const int wiederholung = e.zahl<int>(1, 4096);

    QString eingabe = e.text(8192);
    QString altText = e.text(8192);
    regeln.aktiveLinkSyntax = e.text(8192);
    regeln.aktiveBildSyntax = e.text(8192);
    regeln.smileybasisurl = e.text(1024);
    regeln.smileyendung = e.text(64);
    const QString bildendungen = e.text(256);
    const QString urlanfaenge = e.text(256);

    if (wiederholungAuswahl == 1)
        eingabe = wiederholt(eingabe, wiederholung);
    else if (wiederholungAuswahl == 2)
        altText = wiederholt(altText, wiederholung);
    else if (wiederholungAuswahl == 3)
        regeln.smileybasisurl = wiederholt(regeln.smileybasisurl, wiederholung);

    regeln.bildendungenListe = zerlegt(bildendungen, false);
    regeln.erkennung.urlanfaengeListe =
        zerlegt(eingebaute ? eingebauteAnfaenge + u';' + urlanfaenge : urlanfaenge, false);

    normierenPruefen(eingabe, regeln.erkennung);

    const QString code = codeErzeugen(eingabe, altText, regeln);
    PRUEFEN(code.size() <= hoechsteCodeLaenge, {"eingabe", eingabe});

    referenz::Regeln r;
    r.emailerkennung = regeln.erkennung.emailerkennung;
    r.iLinkerkennung = regeln.erkennung.iLinkerkennung;
    r.smileysaktiviert = regeln.smileysaktiviert;
    r.urlanfaenge = regeln.erkennung.urlanfaengeListe.eintraege();
    r.bildendungen = regeln.bildendungenListe.eintraege();
    r.linkSyntax = regeln.aktiveLinkSyntax;
    r.bildSyntax = regeln.aktiveBildSyntax;
    r.smileybasisurl = regeln.smileybasisurl;
    r.smileyendung = regeln.smileyendung;
    const referenz::Markup erwartet = referenz::code(eingabe, altText, r, hoechsteCodeLaenge);
    // A step whose result would pass the limit makes the whole markup empty.
    PRUEFEN(code == (erwartet.zuLang ? QString() : erwartet.text), {"eingabe", eingabe},
            {"altText", altText}, {"linkSyntax", r.linkSyntax}, {"bildSyntax", r.bildSyntax},
            {"code", code}, {"erwartet", erwartet.text});
    return 0;
}
