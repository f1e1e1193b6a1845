// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/inidatei.h"

#include <QMap>
#include <QStringList>

namespace Inidatei {

namespace {

bool leer(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool hexZiffer(uint c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// One logical line: [anfang, ende), gleich the first "=" outside quotes or -1;
// offen when the text ended inside quotes.
struct Zeile {
    qsizetype anfang = 0;
    qsizetype ende = 0;
    qsizetype gleich = -1;
    bool offen = false;
};

// The next logical line from pos on, cut as QSettings' reader cuts the text:
// blanks and line breaks before it skipped, comment lines (";" first) passed
// over with the blanks after them, a quoted part running on over line breaks, a backslash taking
// the next character with it, ";" outside quotes ending the line.
bool naechsteZeile(const QByteArray& d, qsizetype& pos, Zeile& z) {
    const qsizetype n = d.size();
    qsizetype anfang = pos;
    while (anfang < n && leer(d[anfang]))
        ++anfang;
    qsizetype i = anfang;
    qsizetype gleich = -1;
    bool inAnfuehrung = false;
    while (i < n) {
        const char c = d[i++];
        if (c == '=') {
            if (!inAnfuehrung && gleich == -1)
                gleich = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == anfang + 1) {
                ++anfang;
            } else if (!inAnfuehrung) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < n) {
                const char weiter = d[i++];
                if (i < n && ((weiter == '\n' && d[i] == '\r') || (weiter == '\r' && d[i] == '\n')))
                    ++i;
            }
        } else if (c == '"') {
            inAnfuehrung = !inAnfuehrung;
        } else if (c == ';') {
            if (i == anfang + 1) {
                while (i < n && d[i] != '\n' && d[i] != '\r')
                    ++i;
                while (i < n && leer(d[i]))
                    ++i;
                anfang = i;
            } else if (!inAnfuehrung) {
                --i;
                break;
            }
        }
    }
    pos = i;
    z = {anfang, i, gleich, inAnfuehrung};
    return i > anfang;
}

// A key or section name as QSettings reads it: "\" stands for "/", %XX and
// %UXXXX for one character each.
QString nameLesen(const QByteArray& roh) {
    const QString text = QString::fromUtf8(roh);
    QString name;
    name.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == u'\\') {
            name += u'/';
            ++i;
            continue;
        }
        if (c == u'%' && i + 1 < text.size()) {
            const bool lang = text[i + 1] == u'U';
            const qsizetype erste = lang ? i + 2 : i + 1;
            const qsizetype ziffern = lang ? 4 : 2;
            if (erste + ziffern <= text.size()) {
                bool ok = false;
                const ushort wert = QStringView(text).sliced(erste, ziffern).toUShort(&ok, 16);
                if (ok) {
                    name += QChar(wert);
                    i = erste + ziffern;
                    continue;
                }
            }
        }
        name += c;
        ++i;
    }
    return name;
}

// A plain name (see zulaessig) is written as it is.
void nameSchreiben(QByteArray& aus, const QString& name) {
    aus += name.toLatin1();
}

// A plain name: an ASCII letter, then ASCII letters, digits and "_".
bool schlicht(const QString& name) {
    if (name.isEmpty())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        const bool buchstabe = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        if (!buchstabe && (i == 0 || !((c >= u'0' && c <= u'9') || c == u'_')))
            return false;
    }
    return true;
}

// A value as QSettings reads it back: in quotes when it holds a comma, a
// semicolon or "=", or a blank at either end; runs of ordinary characters go
// in as UTF-8 in one piece.
void wertSchreiben(QByteArray& aus, const QString& wert) {
    const bool anfuehrung = wert.contains(u',') || wert.contains(u';') || wert.contains(u'=') ||
                            wert.startsWith(u' ') || wert.endsWith(u' ');
    if (anfuehrung)
        aus += '"';
    // QSettings reads "@..." as a type of its own and "@@" as one "@".
    if (wert.startsWith(u'@'))
        aus += '@';
    qsizetype lauf = 0;
    bool nachHexEscape = false;
    auto laufSchreiben = [&](qsizetype bis) {
        if (bis > lauf)
            aus += QStringView(wert).sliced(lauf, bis - lauf).toUtf8();
    };
    for (qsizetype i = 0; i < wert.size(); ++i) {
        const ushort c = wert[i].unicode();
        // After \x the reader takes every hex digit that follows. U+FEFF at
        // the start of a run of UTF-8 would be read as a byte order mark and
        // dropped.
        const bool schutz =
            c < 0x20 || c == '"' || c == '\\' || c == 0xFEFF || (nachHexEscape && hexZiffer(c));
        if (!schutz) {
            nachHexEscape = false;
            continue;
        }
        laufSchreiben(i);
        lauf = i + 1;
        nachHexEscape = false;
        switch (c) {
        case '"':
            aus += "\\\"";
            break;
        case '\\':
            aus += "\\\\";
            break;
        case '\n':
            aus += "\\n";
            break;
        case '\r':
            aus += "\\r";
            break;
        case '\t':
            aus += "\\t";
            break;
        default:
            aus += "\\x" + QByteArray::number(c, 16);
            nachHexEscape = true;
            break;
        }
    }
    laufSchreiben(wert.size());
    if (anfuehrung)
        aus += '"';
}

// A logical line of the text with the section it belongs to.
struct Stueck {
    qsizetype anfang;
    qsizetype ende;
    QString abschnitt;
    bool kopf = false;
    bool mitSchluessel = false;
    QString schluessel;
};

QList<Stueck> zerlegen(const QByteArray& text, bool* offenAmEnde = nullptr) {
    QList<Stueck> stuecke;
    if (offenAmEnde)
        *offenAmEnde = false;
    qsizetype pos = text.startsWith("\xef\xbb\xbf") ? 3 : 0;
    QString abschnitt;
    Zeile z;
    while (naechsteZeile(text, pos, z)) {
        Stueck s{z.anfang, z.ende, abschnitt, false, false, QString()};
        if (text[z.anfang] == '[') {
            qsizetype zu = text.indexOf(']', z.anfang);
            if (zu < 0 || zu >= z.ende)
                zu = z.ende;
            const QByteArray name = text.mid(z.anfang + 1, zu - z.anfang - 1).trimmed();
            if (qstricmp(name.constData(), "general") == 0)
                abschnitt.clear();
            else if (qstricmp(name.constData(), "%general") == 0)
                abschnitt = QString::fromLatin1(name.mid(1));
            else
                abschnitt = nameLesen(name);
            s.abschnitt = abschnitt;
            s.kopf = true;
        } else if (z.gleich >= 0) {
            qsizetype ende = z.gleich;
            while (ende > z.anfang && (text[ende - 1] == ' ' || text[ende - 1] == '\t'))
                --ende;
            s.mitSchluessel = true;
            s.schluessel = nameLesen(text.mid(z.anfang, ende - z.anfang));
        }
        stuecke.append(s);
        if (offenAmEnde)
            *offenAmEnde = z.offen;
    }
    return stuecke;
}

// The line break right after pos, if any.
qsizetype umbruchNach(const QByteArray& text, qsizetype pos) {
    if (pos < text.size() && text[pos] == '\r')
        return pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
    if (pos < text.size() && text[pos] == '\n')
        return 1;
    return 0;
}

// A key and a value as a line QSettings reads back exactly (without line
// break): the value escaped, quoted where needed, a leading "@" doubled.
QByteArray zeile(const QString& schluessel, const QString& wert) {
    QByteArray aus;
    aus.reserve(schluessel.size() + wert.size() + 4);
    nameSchreiben(aus, schluessel);
    aus += '=';
    wertSchreiben(aus, wert);
    return aus;
}

} // namespace

bool zulaessig(const QList<Aenderung>& aenderungen) {
    if (aenderungen.isEmpty())
        return true;
    const QString& abschnitt = aenderungen.first().abschnitt;
    if (!schlicht(abschnitt) || abschnitt.compare(u"general", Qt::CaseInsensitive) == 0)
        return false;
    for (const Aenderung& a : aenderungen) {
        if (a.abschnitt != abschnitt || (!a.schluessel.isEmpty() && !schlicht(a.schluessel)))
            return false;
    }
    return true;
}

std::optional<QByteArray> aendern(const QByteArray& vorher, const QList<Aenderung>& aenderungen) {
    if (!zulaessig(aenderungen)) {
        Q_ASSERT_X(false, "Inidatei::aendern", "a change the editor is not made for");
        return std::nullopt;
    }
    // What each section touched ends up as.
    struct Ziel {
        bool geloescht = false;
        QList<QPair<QString, QString>> werte;
        bool hat(const QString& schluessel) const {
            for (const auto& [k, w] : werte) {
                if (k.compare(schluessel, Qt::CaseInsensitive) == 0)
                    return true;
            }
            return false;
        }
        QByteArray zeilen() const {
            QByteArray aus;
            for (const auto& [k, w] : werte) {
                aus += zeile(k, w);
                aus += '\n';
            }
            return aus;
        }
    };
    QMap<QString, Ziel> ziele;
    QStringList reihenfolge;
    for (const Aenderung& a : aenderungen) {
        if (!ziele.contains(a.abschnitt))
            reihenfolge.append(a.abschnitt);
        Ziel& ziel = ziele[a.abschnitt];
        if (a.schluessel.isEmpty()) {
            ziel.geloescht = true;
            ziel.werte.clear();
            continue;
        }
        // One line per key, under the spelling written last.
        ziel.werte.removeIf([&a](const QPair<QString, QString>& w) {
            return w.first.compare(a.schluessel, Qt::CaseInsensitive) == 0;
        });
        ziel.werte.append({a.schluessel, a.wert});
    }

    // A quote that never closes takes in whatever follows it; closed, the
    // damaged last line reads as before. A lone backslash at the very end,
    // which the reader passes over, would take the closing quote.
    QByteArray text = vorher;
    bool offen = false;
    zerlegen(text, &offen);
    if (offen) {
        qsizetype backslashes = 0;
        while (backslashes < text.size() && text[text.size() - 1 - backslashes] == '\\')
            ++backslashes;
        if (backslashes % 2 == 1)
            text.chop(1);
        text += '"';
    }
    const QList<Stueck> stuecke = zerlegen(text);
    // The new lines of a section that stays go after the last line of its
    // first occurrence (lines before any header belong to the section "").
    QMap<QString, qsizetype> letztes;
    {
        QStringList gesehen{QString()};
        bool erstes = true;
        for (qsizetype i = 0; i < stuecke.size(); ++i) {
            const Stueck& s = stuecke[i];
            if (s.kopf) {
                erstes = !gesehen.contains(s.abschnitt);
                gesehen.append(s.abschnitt);
            }
            if (erstes)
                letztes[s.abschnitt] = i;
        }
    }

    QByteArray aus;
    aus.reserve(text.size() + 4096);
    qsizetype kopiert = 0;
    QStringList eingefuegt;
    for (qsizetype i = 0; i < stuecke.size(); ++i) {
        const Stueck& s = stuecke[i];
        const auto ziel = ziele.constFind(s.abschnitt);
        const bool betroffen = ziel != ziele.cend();
        const bool weg =
            betroffen && (ziel->geloescht || (s.mitSchluessel && ziel->hat(s.schluessel)));
        if (weg) {
            aus.append(text.constData() + kopiert, s.anfang - kopiert);
            kopiert = s.ende + umbruchNach(text, s.ende);
        }
        if (!betroffen || ziel->geloescht || letztes.value(s.abschnitt, -1) != i)
            continue;
        if (!weg) {
            // Behind the line: a comment that stays with it, then the line
            // break that ends it (the reader takes none of them as escaped).
            qsizetype ende = s.ende;
            while (ende < text.size() && text[ende] != '\n' && text[ende] != '\r')
                ++ende;
            const qsizetype umbruch = umbruchNach(text, ende);
            aus.append(text.constData() + kopiert, ende + umbruch - kopiert);
            kopiert = ende + umbruch;
            // At the end of the text the line may end in a backslash, which
            // takes the next line break (and a CR LF pair) with it.
            if (umbruch == 0)
                aus += "\n\n";
        }
        aus += ziel->zeilen();
        eingefuegt.append(s.abschnitt);
    }
    aus.append(text.constData() + kopiert, text.size() - kopiert);

    // A section not there (or removed) that gets values: at the end.
    for (const QString& abschnitt : std::as_const(reihenfolge)) {
        const Ziel& ziel = ziele[abschnitt];
        if (ziel.werte.isEmpty() || eingefuegt.contains(abschnitt))
            continue;
        if (!aus.isEmpty() && !aus.endsWith('\n'))
            aus += '\n';
        if (!aus.isEmpty())
            aus += '\n';
        aus += '[';
        nameSchreiben(aus, abschnitt);
        aus += "]\n";
        aus += ziel.zeilen();
    }
    return aus;
}

bool ohneSchluessel(const QByteArray& text) {
    for (const Stueck& s : zerlegen(text)) {
        if (s.mitSchluessel)
            return false;
    }
    return true;
}

} // namespace Inidatei
