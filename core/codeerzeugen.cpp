#include "core/codeerzeugen.h"

#include "core/smiley.h"

QString codeErzeugen(const QString& eingabe, const QString& altText,
                     const Erzeugungsregeln& regeln) {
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
    if (!ohneRandLeerzeichen(altText).isEmpty()) {
        code = ersetzen(code, QStringLiteral("%ALTURL"), altText);
        code = ersetzen(code, QStringLiteral("%ALTORIGURL"), altText);
    } else {
        code = ersetzen(code, QStringLiteral("%ALTURL"), adresse);
        code = ersetzen(code, QStringLiteral("%ALTORIGURL"), eingabe);
    }
    code = ersetzen(code, QStringLiteral("%ORIGURL"), eingabe);
    code = ersetzen(code, QStringLiteral("%URL"), adresse);
    code = ersetzen(code, QStringLiteral("%ALT"), altText);
    return code;
}
