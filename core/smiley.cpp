// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/smiley.h"

#include "core/codeerzeugen.h"
#include "core/textlist.h"

#include <array>
#include <initializer_list>

namespace {

// One row: every spelling that stands for one image, and that image's file name without base URL
// or ending.
struct Kuerzel {
    std::initializer_list<const char16_t*> codes;
    const char16_t* dateiname;
};

// First matching row wins; no input can match two rows.
const std::array<Kuerzel, 8> kuerzelTabelle{{
    {{u":)", u":-)"}, u"smile"},
    {{u":(", u":-("}, u"sad"},
    {{u";)", u";-)"}, u"wink"},
    {{u":o", u":-o"}, u"surprised"},
    {{u":P", u":-P", u":p", u":-p"}, u"razz"},
    {{u":?", u":-?"}, u"confused"},
    {{u":?:"}, u"question"},
    {{u":!:"}, u"exclamation"},
}};

} // namespace

QString smileyErzeugen(const QString& eingabe, const QString& bildSyntax,
                       const QString& smileybasisurl, const QString& smileyendung) {
    // Removing %ORIGURL first turns %ALTORIGURL into %ALT, which goes last.
    QString text = bildSyntax;
    for (const char16_t* platzhalter : {u"%ORIGURL", u"%ALTURL", u"%ALTORIGURL", u"%ALT"})
        text = ersetzen(text, QString::fromUtf16(platzhalter), QString());

    // A table hit replaces %URL and so changes the text's size; an unchanged size sends the input
    // down the free file name path below.
    const qsizetype laengeVorher = text.size();
    const QString url = QStringLiteral("%URL");
    // Every spelling is tried, but after the first hit no %URL is left, so later hits change
    // nothing.
    for (const Kuerzel& zeile : kuerzelTabelle) {
        for (const char16_t* code : zeile.codes) {
            if (eingabe == QString::fromUtf16(code) &&
                !ersetzenBegrenzt(
                    text, url, smileybasisurl + QString::fromUtf16(zeile.dateiname) + smileyendung,
                    hoechsteCodeLaenge))
                return QString();
        }
    }

    if (text.size() == laengeVorher) {
        // A free name: ":wave:" loses its colons and becomes base + "wave" + ending; a name in
        // double quotes such as ":\"x.png\"" becomes base + "x.png" with no ending added.
        QString dateiname = eingabe;
        dateiname.remove(u':');
        bool inAnfuehrung = false;
        const QString getrimmt = ohneRandLeerzeichen(dateiname);
        if (getrimmt.startsWith(u'"') && getrimmt.endsWith(u'"')) {
            inAnfuehrung = true;
            // A lone double quote stays as it was.
            if (getrimmt.size() > 1)
                dateiname = getrimmt.mid(1, getrimmt.size() - 2);
        }
        QString adresse = smileybasisurl + dateiname;
        if (!inAnfuehrung)
            adresse += smileyendung;
        if (!ersetzenBegrenzt(text, url, adresse, hoechsteCodeLaenge))
            return QString();
    }
    return text;
}
