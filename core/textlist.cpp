// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/textlist.h"

#include <algorithm>

// Lines are joined with CRLF and no break follows the last one.
QString zeilenText(const QStringList& zeilen) {
    return zeilen.join(QStringLiteral("\r\n"));
}

QString wahrFalsch(bool wert) {
    return wert ? QStringLiteral("Wahr") : QStringLiteral("Falsch");
}

// Only U+0020 is cut; tabs and other white space stay. An untouched text comes back as it is, not
// as a copy of a part.
QString ohneRandLeerzeichen(const QString& text) {
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && text.at(anfang) == u' ')
        ++anfang;
    while (ende > anfang && text.at(ende - 1) == u' ')
        --ende;
    if (anfang == 0 && ende == text.size())
        return text;
    return text.mid(anfang, ende - anfang);
}

// Besides Qt's white space and control characters, the zero-width space and the byte order mark
// count as edge space.
bool istRandLeerraum(QChar c) {
    return c.isSpace() || c.category() == QChar::Other_Control || c == QChar(0x200b) ||
           c == QChar(0xfeff);
}

QString ohneRandLeerraum(const QString& text) {
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && istRandLeerraum(text.at(anfang)))
        ++anfang;
    while (ende > anfang && istRandLeerraum(text.at(ende - 1)))
        --ende;
    if (anfang == 0 && ende == text.size())
        return text;
    return text.mid(anfang, ende - anfang);
}

// Other_Control covers tab, CR and LF; the line and paragraph separators count as breaks too.
bool hatZeilenumbruch(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        const QChar::Category art = c.category();
        return art == QChar::Other_Control || art == QChar::Separator_Line ||
               art == QChar::Separator_Paragraph;
    });
}

// The list is emptied first; an empty separator becomes ";" and is written back to the caller.
// With ";", "a;;b;" gives "a","b", or with leereBehalten "a","","b","".
void zerlegen(const QString& text, TextList& liste, QString& trenner, bool leereBehalten) {
    liste.leeren();
    if (trenner.isEmpty())
        trenner = QStringLiteral(";");

    qsizetype anfang = 0;
    for (;;) {
        const qsizetype treffer = text.indexOf(trenner, anfang, Qt::CaseSensitive);
        const qsizetype ende = treffer < 0 ? text.size() : treffer;
        if (ende > anfang || leereBehalten)
            anhaengen(liste, text.mid(anfang, ende - anfang));
        if (treffer < 0)
            return;
        anfang = treffer + trenner.size();
    }
}

TextList zerlegt(const QString& text, bool leereBehalten) {
    TextList liste;
    QString trenner = QStringLiteral(";");
    zerlegen(text, liste, trenner, leereBehalten);
    return liste;
}

// Entries are 1-based, up to n(). The text's tail is lowered but the ending is not, so only
// lower-case endings can match, while beginntMitEinem lowers both sides.
bool endetMitEinem(const TextList& endungen, const QString& text) {
    for (qint32 i = 1; i <= endungen.n(); ++i) {
        const QString& endung = endungen[i];
        if (text.right(endung.size()).toLower() == endung)
            return true;
    }
    return false;
}

bool beginntMitEinem(const TextList& anfaenge, const QString& text) {
    for (qint32 i = 1; i <= anfaenge.n(); ++i) {
        const QString& anfang = anfaenge[i];
        if (text.left(anfang.size()).toLower() == anfang.toLower())
            return true;
    }
    return false;
}

QString ersetzen(const QString& text, const QString& such, const QString& ersatz) {
    if (such.isEmpty() || such == ersatz)
        return text;
    qsizetype treffer = text.indexOf(such, 0, Qt::CaseSensitive);
    if (treffer < 0)
        return text;

    // One pass over the original: the scan always resumes behind the inserted
    // replacement, which is the same as resuming behind the hit in the original.
    QString ergebnis;
    // Room for one replacement only; more hits let the string grow.
    ergebnis.reserve(text.size() + ersatz.size());
    qsizetype anfang = 0;
    while (treffer >= 0) {
        ergebnis.append(QStringView(text).mid(anfang, treffer - anfang));
        ergebnis.append(ersatz);
        anfang = treffer + such.size();
        treffer = text.indexOf(such, anfang, Qt::CaseSensitive);
    }
    ergebnis.append(QStringView(text).mid(anfang));
    return ergebnis;
}

// Counts first, so an oversized result is refused before anything is built, and text is left
// unchanged on false. "%URL%URL" (8) with a 10-character replacement: 8 + 2 * 6 = 20, kept if
// within grenze.
bool ersetzenBegrenzt(QString& text, const QString& such, const QString& ersatz, qsizetype grenze) {
    if (such.isEmpty() || such == ersatz)
        return text.size() <= grenze;
    // The hits that ersetzen takes: each search resumes behind the previous hit,
    // so overlapping occurrences ("aa" twice in "aaa") count once.
    qsizetype treffer = 0;
    for (qsizetype p = text.indexOf(such, 0, Qt::CaseSensitive); p >= 0;
         p = text.indexOf(such, p + such.size(), Qt::CaseSensitive))
        ++treffer;
    if (text.size() + treffer * (ersatz.size() - such.size()) > grenze)
        return false;
    if (treffer > 0)
        text = ersetzen(text, such, ersatz);
    return true;
}

// Appends without looking for duplicates.
void anhaengen(TextList& liste, const QString& eintrag) {
    liste.eintraege_.append(eintrag);
}

// The first equal entry's 1-based position, or -1 when there is none.
qint32 positionIn(const TextList& liste, const QString& eintrag) {
    for (qint32 i = 1; i <= liste.n(); ++i) {
        if (liste[i] == eintrag)
            return i;
    }
    return -1;
}
