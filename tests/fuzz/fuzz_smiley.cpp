// SPDX-License-Identifier: GPL-3.0-or-later
// smileyErzeugen with arbitrary input, image syntax, base URL and extension.

#include "core/codeerzeugen.h"
#include "core/smiley.h"
#include "fuzzeingabe.h"
#include "referenz.h"

#include <algorithm>

namespace {

QString ohneAltPlatzhalter(QString syntax) {
    for (const char* p : {"%ORIGURL", "%ALTURL", "%ALTORIGURL", "%ALT"})
        syntax = referenz::ersetzen(syntax, QString::fromLatin1(p), QString()).text;
    return syntax;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    Fuzzeingabe e(daten, groesse);
    const bool mitDoppelpunkt = e.schalter();
    const int wiederholungAuswahl = e.zahl<int>(0, 15);
    const int wiederholung = e.zahl<int>(1, 4096);
    QString eingabe = e.text(1024);
    const QString bildSyntax = e.text(8192);
    QString basisurl = e.text(1024);
    const QString endung = e.text(64);
    // The markup generation hands over only inputs beginning with ":" or ";";
    // the function itself takes any text, so both are fuzzed.
    if (mitDoppelpunkt)
        eingabe.prepend(u':');
    if (wiederholungAuswahl == 1)
        basisurl = wiederholt(basisurl, wiederholung);
    else if (wiederholungAuswahl == 2)
        eingabe = wiederholt(eingabe, wiederholung);

    const QString markup = smileyErzeugen(eingabe, bildSyntax, basisurl, endung);
    PRUEFEN(markup.size() <= hoechsteCodeLaenge, {"eingabe", eingabe});

    const referenz::Markup erwartet =
        referenz::smiley(eingabe, bildSyntax, basisurl, endung, hoechsteCodeLaenge);
    PRUEFEN(markup == (erwartet.zuLang ? QString() : erwartet.text), {"eingabe", eingabe},
            {"bildSyntax", bildSyntax}, {"basisurl", basisurl}, {"endung", endung},
            {"markup", markup}, {"erwartet", erwartet.text});

    // Empty only when nothing but the removed placeholders stood in the syntax,
    // when the markup would pass the limit, or when the syntax is nothing but
    // "%URL" and the smiley's address is empty (empty base URL and extension,
    // and an input of colons only).
    const QString rest = ohneAltPlatzhalter(bildSyntax);
    if (markup.isEmpty()) {
        const bool nurAdresse =
            referenz::ersetzen(rest, QStringLiteral("%URL"), QString()).text.isEmpty();
        PRUEFEN(rest.isEmpty() || erwartet.zuLang || (nurAdresse && basisurl.isEmpty()),
                {"eingabe", eingabe}, {"bildSyntax", bildSyntax});
    }

    // The smiley's address is all the syntax receives: with "%URL" alone as the
    // syntax, the markup is that address, which begins with the base URL.
    const QString adresse = smileyErzeugen(eingabe, QStringLiteral("%URL"), basisurl, endung);
    // An empty one either has an empty base URL or would pass the limit (no file
    // name of the table is longer than eleven characters).
    if (adresse.isEmpty())
        PRUEFEN(basisurl.isEmpty() ||
                    basisurl.size() + std::max<qsizetype>(eingabe.size(), 11) + endung.size() >
                        hoechsteCodeLaenge,
                {"eingabe", eingabe}, {"basisurl", basisurl});
    else
        PRUEFEN(adresse.startsWith(basisurl), {"eingabe", eingabe}, {"basisurl", basisurl},
                {"adresse", adresse});

    // A syntax without "%URL" takes nothing in: the markup is the syntax with
    // its other placeholders removed.
    if (!rest.contains(QStringLiteral("%URL")) && rest.size() <= hoechsteCodeLaenge)
        PRUEFEN(markup == rest, {"eingabe", eingabe}, {"bildSyntax", bildSyntax},
                {"markup", markup});
    return 0;
}
