// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file changed on its bytes: an arbitrary file (now and then
// with a byte order mark), a few values set and sections removed. Changes the
// editor is not made for (the root, "General" in any case, names that are
// not plain, two sections at once) must be refused; for all others QSettings
// must read every value set exactly, nothing of a removed section, and every
// other key as before.

#include "fuzzeingabe.h"
#include "platform/posix/inidatei.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>

#include <unistd.h>

namespace {

// QSettings reads files only: each text goes to a file of its own (QSettings
// keeps a parsed file while it looks unchanged).
QStringList alleSchluessel(const QByteArray& text, QMap<QString, QString>* werte) {
    static int nummer = 0;
    const QString pfad = QDir::tempPath() +
                         QStringLiteral("/fuzz_inidatei.%1.%2.conf").arg(::getpid()).arg(++nummer);
    {
        QFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly))
            std::abort();
        datei.write(text);
    }
    QStringList schluessel;
    {
        QSettings settings(pfad, QSettings::IniFormat);
        schluessel = settings.allKeys();
        for (const QString& k : std::as_const(schluessel)) {
            const QVariant wert = settings.value(k);
            werte->insert(k, wert.typeId() == QMetaType::QStringList
                                 ? wert.toStringList().join(u',')
                                 : wert.toString());
        }
    }
    QFile::remove(pfad);
    return schluessel;
}

// One key, as the store sees it: "Startup//a" and "Startup/a" are one key to
// QSettings, and the store meets keys (not sections) whatever their case.
QString gleichwertig(const QString& k) {
    const qsizetype strich = k.indexOf(u'/');
    if (strich < 0)
        return k;
    return k.left(strich) + u'/' +
           k.mid(strich + 1).split(u'/', Qt::SkipEmptyParts).join(u'/').toLower();
}

// The text as UTF-8 can hold it: Qt writes a lone surrogate as "?".
QString alsUtf8(const QString& text) {
    QString aus = text;
    for (qsizetype i = 0; i < aus.size(); ++i) {
        if (aus[i].isHighSurrogate() && i + 1 < aus.size() && aus[i + 1].isLowSurrogate())
            ++i;
        else if (aus[i].isSurrogate())
            aus[i] = u'?';
    }
    return aus;
}

// A plain name, as the editor takes them: an ASCII letter, then ASCII
// letters, digits and "_".
bool schlicht(const QString& name) {
    static const QRegularExpression muster(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    return muster.match(name).hasMatch();
}

// Whether the editor must take the changes.
bool erlaubt(const QList<Inidatei::Aenderung>& aenderungen) {
    for (const Inidatei::Aenderung& a : aenderungen) {
        if (a.abschnitt != aenderungen.first().abschnitt || !schlicht(a.abschnitt) ||
            a.abschnitt.compare(QStringLiteral("general"), Qt::CaseInsensitive) == 0 ||
            (!a.schluessel.isEmpty() && !schlicht(a.schluessel)))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    Fuzzeingabe eingabe(daten, groesse);
    // Mostly the program's own section, now and then what the editor is
    // not made for.
    static const QStringList abschnitte{
        QStringLiteral("Startup"), QStringLiteral("Fremd"),    QString(),
        QStringLiteral("General"), QStringLiteral("gEnErAl"),  QStringLiteral("%General"),
        QStringLiteral("Stärke"),  QStringLiteral("Start/up"), QStringLiteral("%53tartup")};
    static const QStringList namen{
        QStringLiteral("a"),           QStringLiteral("A"),           QStringLiteral("history0"),
        QStringLiteral("ersterStart"), QStringLiteral("ERSTERSTART"), QStringLiteral("x_1"),
        QStringLiteral("größe"),       QStringLiteral("a/b"),         QStringLiteral("%61"),
        QStringLiteral("0a"),          QStringLiteral("a b"),         QStringLiteral("General")};
    const QString erster = eingabe.zahl(0, 3) > 0
                               ? QStringLiteral("Startup")
                               : abschnitte[eingabe.zahl(0, int(abschnitte.size()) - 1)];
    QList<Inidatei::Aenderung> aenderungen;
    const int anzahl = eingabe.zahl(1, 4);
    for (int i = 0; i < anzahl; ++i) {
        const QString abschnitt = eingabe.zahl(0, 7) > 0
                                      ? erster
                                      : abschnitte[eingabe.zahl(0, int(abschnitte.size()) - 1)];
        if (eingabe.zahl(0, 5) == 0)
            aenderungen.append({abschnitt, QString(), QString()});
        else if (eingabe.zahl(0, 9) == 0)
            aenderungen.append({abschnitt, eingabe.text(16), eingabe.text(256)});
        else
            aenderungen.append(
                {abschnitt, namen[eingabe.zahl(0, int(namen.size()) - 1)], eingabe.text(256)});
    }
    const QString rohText = eingabe.text();
    QByteArray vorher =
        eingabe.kodierung() == Kodierung::Latin1 ? rohText.toLatin1() : rohText.toUtf8();
    if (eingabe.zahl(0, 3) == 0)
        vorher.prepend("\xef\xbb\xbf");
    const bool zulaessig = Inidatei::zulaessig(aenderungen);
    PRUEFEN(zulaessig == erlaubt(aenderungen), {"abschnitt", aenderungen.first().abschnitt},
            {"schluessel", aenderungen.first().schluessel});
    if (!zulaessig)
        return 0;
    const QByteArray nachher = *Inidatei::aendern(vorher, aenderungen);

    // What must be read afterwards: the last change of each key or section.
    QMap<QString, QString> erwartet; // section/key (key in lower case) -> value
    QStringList geloescht;           // sections
    for (const Inidatei::Aenderung& a : std::as_const(aenderungen)) {
        const QString& abschnitt = a.abschnitt;
        if (a.schluessel.isEmpty()) {
            for (auto it = erwartet.begin(); it != erwartet.end();)
                it = it.key().startsWith(abschnitt + u'/') ? erwartet.erase(it) : std::next(it);
            if (!geloescht.contains(abschnitt))
                geloescht.append(abschnitt);
            continue;
        }
        // The file holds UTF-8: what cannot be encoded comes back replaced.
        erwartet.insert(abschnitt + u'/' + a.schluessel.toLower(), alsUtf8(a.wert));
    }

    QMap<QString, QString> alt;
    QMap<QString, QString> neu;
    const QStringList altSchluessel = alleSchluessel(vorher, &alt);
    const QStringList neuSchluessel = alleSchluessel(nachher, &neu);
    QMap<QString, QString> neuGleichwertig;
    for (const QString& k : neuSchluessel)
        neuGleichwertig.insert(gleichwertig(k), neu.value(k));

    for (auto it = erwartet.cbegin(); it != erwartet.cend(); ++it)
        PRUEFEN(neuGleichwertig.contains(it.key()) && neuGleichwertig.value(it.key()) == it.value(),
                {"schluessel", it.key()}, {"erwartet", it.value()},
                {"gelesen", neuGleichwertig.value(it.key())},
                {"nachher", QString::fromUtf8(nachher)});
    for (const QString& k : altSchluessel) {
        const QString g = gleichwertig(k);
        const QString abschnitt = g.section(u'/', 0, 0);
        if (erwartet.contains(g) || (geloescht.contains(abschnitt) && g.contains(u'/'))) {
            // Set anew, or gone with its section.
            PRUEFEN(erwartet.contains(g) || !neuGleichwertig.contains(g), {"schluessel", k},
                    {"nachher", QString::fromUtf8(nachher)});
            continue;
        }
        PRUEFEN(neuSchluessel.contains(k) && neu.value(k) == alt.value(k), {"schluessel", k},
                {"vorher", alt.value(k)}, {"nachher gelesen", neu.value(k)},
                {"text vorher", QString::fromUtf8(vorher)},
                {"text nachher", QString::fromUtf8(nachher)});
    }
    return 0;
}
