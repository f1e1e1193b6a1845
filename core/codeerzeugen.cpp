// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/codeerzeugen.h"

#include "core/smiley.h"

#include <utility>

QString codeErzeugen(const QString& eingabe, const QString& altText,
                     const Erzeugungsregeln& regeln) {
    // No markup, a smiley's neither, carries a line break that came in with
    // the input (normieren refuses such an address too).
    if (hatZeilenumbruch(eingabe))
        return QString();
    if (regeln.smileysaktiviert && !eingabe.isEmpty() &&
        (eingabe.front() == u':' || eingabe.front() == u';'))
        return smileyErzeugen(eingabe, regeln.aktiveBildSyntax, regeln.smileybasisurl,
                              regeln.smileyendung);

    // Judged on the input as typed: a trailing "§" hides an image ending.
    const bool bild = eingabe.endsWith(u'$') || endetMitEinem(regeln.bildendungenListe, eingabe);

    const QString adresse = normieren(eingabe, regeln.erkennung);
    if (adresse.isEmpty())
        return QString();

    QString code = bild ? regeln.aktiveBildSyntax : regeln.aktiveLinkSyntax;

    // The long placeholders go first, so that %URL and %ALT, which are parts of
    // them, cannot break them apart.
    const bool mitAltText = !ohneRandLeerzeichen(altText).isEmpty();
    const std::pair<const char16_t*, const QString&> schritte[] = {
        {u"%ALTURL", mitAltText ? altText : adresse},
        {u"%ALTORIGURL", mitAltText ? altText : eingabe},
        {u"%ORIGURL", eingabe},
        {u"%URL", adresse},
        {u"%ALT", altText},
    };
    for (const auto& [platzhalter, wert] : schritte) {
        if (!ersetzenBegrenzt(code, QString::fromUtf16(platzhalter), wert, hoechsteCodeLaenge))
            return QString();
    }
    return code;
}
