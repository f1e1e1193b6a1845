// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A second, deliberately plain implementation of the link generation rules,
// written step by step after the rules and not after the program's code. The
// fuzz targets compare the program with it; where the two differ, one of them
// is wrong.

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace referenz {

// Only U+0020 counts as a space at the ends of a text.
inline QString ohneRandLeerzeichen(const QString& text) {
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && text[anfang] == QLatin1Char(' '))
        ++anfang;
    while (ende > anfang && text[ende - 1] == QLatin1Char(' '))
        --ende;
    return text.mid(anfang, ende - anfang);
}

struct Ersetzung {
    QString text;
    // Where each inserted replacement stands in text: [anfang, ende).
    std::vector<std::pair<qsizetype, qsizetype>> eingefuegt;
    // The text grew past the bound given to ersetzen; text is then incomplete.
    bool abgebrochen = false;
};

// Replace all, literally: after each hit the scan goes on behind the inserted
// replacement in the text as it is now. Every hit rebuilds the text, so this is
// quadratic; callers keep it for small inputs.
inline Ersetzung ersetzenWoertlich(const QString& text, const QString& such,
                                   const QString& ersatz) {
    Ersetzung e{text, {}, false};
    if (such.isEmpty() || ersatz == such)
        return e;
    qsizetype scan = 0;
    for (;;) {
        const qsizetype p = e.text.indexOf(such, scan, Qt::CaseSensitive);
        if (p < 0)
            return e;
        e.text = e.text.left(p) + ersatz + e.text.mid(p + such.size());
        e.eingefuegt.emplace_back(p, p + ersatz.size());
        scan = p + ersatz.size();
    }
}

// The same rule in linear time: what lies before the scan position is never
// looked at again, so it can be collected as finished text. Stops as soon as the
// finished part alone exceeds obergrenze.
inline Ersetzung ersetzen(const QString& text, const QString& such, const QString& ersatz,
                          qsizetype obergrenze = -1) {
    Ersetzung e;
    if (such.isEmpty() || ersatz == such) {
        e.text = text;
        return e;
    }
    QString rest = text;
    qsizetype restAnfang = 0;
    for (;;) {
        const qsizetype p = rest.indexOf(such, restAnfang, Qt::CaseSensitive);
        if (p < 0) {
            e.text += QStringView(rest).mid(restAnfang);
            return e;
        }
        e.text += QStringView(rest).mid(restAnfang, p - restAnfang);
        e.eingefuegt.emplace_back(e.text.size(), e.text.size() + ersatz.size());
        e.text += ersatz;
        restAnfang = p + such.size();
        if (obergrenze >= 0 && e.text.size() > obergrenze) {
            e.abgebrochen = true;
            return e;
        }
    }
}

// Split: the pieces between the separators, empty pieces only when asked for.
inline QStringList zerlegen(QString text, QString trenner, bool leereBehalten) {
    if (trenner.isEmpty())
        trenner = QStringLiteral(";");
    QStringList liste;
    for (;;) {
        const qsizetype p = text.indexOf(trenner, 0, Qt::CaseSensitive);
        if (p < 0) {
            if (!text.isEmpty() || leereBehalten)
                liste.append(text);
            return liste;
        }
        const QString stueck = text.left(p);
        if (!stueck.isEmpty() || leereBehalten)
            liste.append(stueck);
        text = text.mid(p + trenner.size());
    }
}

inline bool endetMitEinem(const QStringList& endungen, const QString& text) {
    for (const QString& e : endungen) {
        const qsizetype ab = text.size() > e.size() ? text.size() - e.size() : 0;
        if (text.mid(ab).toLower() == e)
            return true;
    }
    return false;
}

inline bool beginntMitEinem(const QStringList& anfaenge, const QString& text) {
    for (const QString& a : anfaenge) {
        if (text.left(a.size()).toLower() == a.toLower())
            return true;
    }
    return false;
}

inline qint32 positionIn(const QStringList& liste, const QString& eintrag) {
    for (qsizetype i = 0; i < liste.size(); ++i) {
        if (liste[i] == eintrag)
            return static_cast<qint32>(i + 1);
    }
    return -1;
}

// How normieren came to its result.
enum class Weg {
    Abgelehnt,     // empty result
    Email,         // "mailto:" put in front of the trimmed input
    Erzwungen,     // a trailing "§" or "$" let the text through
    Anfang,        // accepted because it begins with a URL beginning
    OhneErkennung, // link recognition off: taken as it came
};

struct Normiert {
    QString ergebnis;
    Weg weg = Weg::Abgelehnt;
};

// Positions below are 1-based, as the rules count them; zeichen(t, i) is the
// i-th character.
inline QChar zeichen(const QString& t, qsizetype i) {
    return t[i - 1];
}

inline bool istEmail(const QString& t) {
    if (t.contains(QLatin1Char(' ')) || t.contains(QLatin1Char('/')))
        return false;
    if (t.left(7).toLower() == QStringLiteral("mailto:"))
        return false;
    qsizetype a = 0;
    for (qsizetype i = 2; i <= t.size() && a == 0; ++i) {
        if (zeichen(t, i) == QLatin1Char('@'))
            a = i;
    }
    if (a == 0)
        return false;
    for (qsizetype i = a + 1; i <= t.size(); ++i) {
        if (zeichen(t, i) == QLatin1Char('@'))
            return false;
    }
    qsizetype d = 0;
    for (qsizetype i = a + 2; i <= t.size() && d == 0; ++i) {
        if (zeichen(t, i) == QLatin1Char('.'))
            d = i;
    }
    if (d == 0)
        return false;
    return t.size() - d >= 2;
}

// A text that holds a control character (a line break, a tab, ...) or a
// line or paragraph separator anywhere.
inline bool hatZeilenumbruch(const QString& t) {
    for (const QChar c : t) {
        const QChar::Category art = c.category();
        if (art == QChar::Other_Control || art == QChar::Separator_Line ||
            art == QChar::Separator_Paragraph)
            return true;
    }
    return false;
}

inline Normiert normieren(const QString& link, bool emailerkennung, bool iLinkerkennung,
                          const QStringList& urlanfaenge) {
    // Such a text is no address under any rules.
    if (referenz::hatZeilenumbruch(link))
        return {QString(), Weg::Abgelehnt};
    Normiert n{link, Weg::OhneErkennung};
    if (emailerkennung) {
        const QString getrimmt = referenz::ohneRandLeerzeichen(link);
        if (istEmail(getrimmt))
            return {QStringLiteral("mailto:") + getrimmt, Weg::Email};
    }
    if (iLinkerkennung) {
        if (link.left(3).toUpper() == QStringLiteral("WWW"))
            n.ergebnis = QStringLiteral("http://") + link;
        else if (link.left(3).toUpper() == QStringLiteral("WW."))
            n.ergebnis = QStringLiteral("http://w") + link;
        bool erzwungen = false;
        if (n.ergebnis.endsWith(QChar(0x00a7))) {
            n.ergebnis.chop(1);
            erzwungen = true;
        }
        if (n.ergebnis.endsWith(QLatin1Char('$'))) {
            n.ergebnis.chop(1);
            erzwungen = true;
        }
        if (erzwungen)
            n.weg = Weg::Erzwungen;
        else if (referenz::beginntMitEinem(urlanfaenge, n.ergebnis))
            n.weg = Weg::Anfang;
        else
            n = {QString(), Weg::Abgelehnt};
    }
    if (n.ergebnis.isEmpty())
        n.weg = Weg::Abgelehnt;
    return n;
}

// A result that is only valid when zuLang is false: some step of the
// generation made a text longer than the markup limit.
struct Markup {
    QString text;
    bool zuLang = false;
};

struct Smileyzeile {
    QStringList codes;
    QString dateiname;
};

inline const std::vector<Smileyzeile>& smileyTabelle() {
    static const std::vector<Smileyzeile> tabelle{
        {{":)", ":-)"}, "smile"},
        {{":(", ":-("}, "sad"},
        {{";)", ";-)"}, "wink"},
        {{":o", ":-o"}, "surprised"},
        {{":P", ":-P", ":p", ":-p"}, "razz"},
        {{":?", ":-?"}, "confused"},
        {{":?:"}, "question"},
        {{":!:"}, "exclamation"},
    };
    return tabelle;
}

// Replaces and notes whether the step's result is beyond grenze. The texts
// within one step lie between its start and its result; a step starts at most at
// the limit (the previous result, or a template far below it), so once the
// finished part passes the limit, so does the result.
inline void schritt(Markup& m, const QString& such, const QString& ersatz, qsizetype grenze) {
    if (m.zuLang)
        return;
    Ersetzung e = referenz::ersetzen(m.text, such, ersatz, grenze);
    m.zuLang = e.abgebrochen || e.text.size() > grenze;
    m.text = std::move(e.text);
}

inline Markup smiley(const QString& eingabe, const QString& bildSyntax, const QString& basisurl,
                     const QString& endung, qsizetype grenze) {
    Markup m{bildSyntax, false};
    for (const char* p : {"%ORIGURL", "%ALTURL", "%ALTORIGURL", "%ALT"})
        m.text = referenz::ersetzen(m.text, QString::fromLatin1(p), QString()).text;
    const qsizetype laenge = m.text.size();
    for (const Smileyzeile& zeile : smileyTabelle()) {
        for (const QString& code : zeile.codes) {
            if (eingabe == code)
                schritt(m, QStringLiteral("%URL"), basisurl + zeile.dateiname + endung, grenze);
        }
    }
    if (m.text.size() == laenge) {
        QString name = eingabe;
        name.remove(QLatin1Char(':'));
        bool inAnfuehrung = false;
        const QString getrimmt = referenz::ohneRandLeerzeichen(name);
        if (getrimmt.startsWith(QLatin1Char('"')) && getrimmt.endsWith(QLatin1Char('"'))) {
            inAnfuehrung = true;
            if (getrimmt != QStringLiteral("\""))
                name = getrimmt.mid(1, getrimmt.size() - 2);
        }
        QString adresse = basisurl + name;
        if (!inAnfuehrung)
            adresse += endung;
        schritt(m, QStringLiteral("%URL"), adresse, grenze);
    }
    return m;
}

struct Regeln {
    bool emailerkennung = true;
    bool iLinkerkennung = true;
    bool smileysaktiviert = true;
    QStringList urlanfaenge;
    QStringList bildendungen;
    QString linkSyntax;
    QString bildSyntax;
    QString smileybasisurl;
    QString smileyendung;
};

inline Markup code(const QString& eingabe, const QString& altText, const Regeln& r,
                   qsizetype grenze) {
    // Nor does it give markup of any kind, a smiley's neither.
    if (referenz::hatZeilenumbruch(eingabe))
        return {};
    if (r.smileysaktiviert &&
        (eingabe.startsWith(QLatin1Char(':')) || eingabe.startsWith(QLatin1Char(';'))))
        return referenz::smiley(eingabe, r.bildSyntax, r.smileybasisurl, r.smileyendung, grenze);
    const bool bild =
        eingabe.endsWith(QLatin1Char('$')) || referenz::endetMitEinem(r.bildendungen, eingabe);
    const QString adresse =
        referenz::normieren(eingabe, r.emailerkennung, r.iLinkerkennung, r.urlanfaenge).ergebnis;
    if (adresse.isEmpty())
        return {};
    Markup m{bild ? r.bildSyntax : r.linkSyntax, false};
    const bool blank = referenz::ohneRandLeerzeichen(altText).isEmpty();
    schritt(m, QStringLiteral("%ALTURL"), blank ? adresse : altText, grenze);
    schritt(m, QStringLiteral("%ALTORIGURL"), blank ? eingabe : altText, grenze);
    schritt(m, QStringLiteral("%ORIGURL"), eingabe, grenze);
    schritt(m, QStringLiteral("%URL"), adresse, grenze);
    schritt(m, QStringLiteral("%ALT"), altText, grenze);
    return m;
}

} // namespace referenz
