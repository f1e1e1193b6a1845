// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/inidatei.h"

#include <QtTest>

using Inidatei::Aenderung;

namespace {

// Reads text through QSettings, as the program reads its file.
class Gelesen {
public:
    // Each instance owns its own temporary folder. The static counter gives every file a new name:
    // t1.conf, t2.conf and so on. The bytes are written and the file closed before QSettings opens
    // it, so QSettings reads the complete text. settings_ is declared after the folder, so it is
    // destroyed before the folder is removed.
    explicit Gelesen(const QByteArray& text) {
        static int nummer = 0;
        pfad_ = verzeichnis_.filePath(QString("t%1.conf").arg(++nummer));
        QFile datei(pfad_);
        if (datei.open(QIODevice::WriteOnly))
            datei.write(text);
        datei.close();
        settings_ = std::make_unique<QSettings>(pfad_, QSettings::IniFormat);
    }
    QSettings& operator*() { return *settings_; }
    QSettings* operator->() { return settings_.get(); }

private:
    QTemporaryDir verzeichnis_;
    QString pfad_;
    std::unique_ptr<QSettings> settings_;
};

// QSettings reads an unquoted value containing commas as a string list. Joining it with ',' makes
// it comparable to the text that was written, for example "x,y" read as two items.
QString text(const QVariant& wert) {
    return wert.typeId() == QMetaType::QStringList ? wert.toStringList().join(u',')
                                                   : wert.toString();
}

} // namespace

class TestInidatei : public QObject {
    Q_OBJECT

private slots:
    // Whatever the text, QSettings reads back exactly the value written.
    void werteUeberstehenDieRundreise_data() {
        QTest::addColumn<QString>("wert");
        // The rows cover characters that mean something to QSettings or an INI file. Among them
        // are separators, '@' type prefixes, escapes, control characters, NUL, byte order marks, a
        // section header, a leading comment sign and a 40000-character value.
        QTest::newRow("leer") << "";
        QTest::newRow("einfach") << "Wahr";
        QTest::newRow("Link-Standard mit §,")
            << R"(Standard HTML;<a href="%URL" target="_blank">%ALTURL</a>;x§,y)";
        QTest::newRow("Umlaute und Euro") << "Grüße, äöüß €";
        QTest::newRow("ausserhalb der BMP") << QString::fromUtf8("Lachen \xf0\x9f\x98\x80!");
        QTest::newRow("Komma und Semikolon") << "a,b;c";
        QTest::newRow("Gleichheitszeichen und Raute") << "a=b #c ;d";
        QTest::newRow("Anfuehrungszeichen und Backslash") << R"("a\b" \n \x41)";
        // "@Invalid()" is QSettings' notation for an invalid value. Written unescaped, it would
        // read back as no value at all.
        QTest::newRow("at-Zeichen") << "@Invalid()";
        QTest::newRow("zwei at-Zeichen") << "@@x";
        QTest::newRow("Leerzeichen am Rand") << "  a  ";
        QTest::newRow("Tabulator am Rand") << "\ta\t";
        QTest::newRow("Zeilenumbruch") << "a\r\nb\n";
        // The literal is split into pieces so that a C++ hex escape stops at its intended digit
        // instead of swallowing the following 'A', '0f' or '9'.
        QTest::newRow("Steuerzeichen vor Hexziffern") << QString("\x01"
                                                                 "A\x02"
                                                                 "0f\x1f"
                                                                 "9");
        QTest::newRow("Nullzeichen") << QString("a") + QChar(0) + "b";
        QTest::newRow("Byte-Order-Mark nach Steuerzeichen")
            << QString("\x01") + QChar(0xFEFF) + "x" + QChar(0xFEFF);
        QTest::newRow("Abschnittskopf im Wert") << "[Startup]";
        QTest::newRow("Kommentar am Anfang") << ";nicht";
        QTest::newRow("lang") << QString(40000, u'x') + "ä";
    }
    void werteUeberstehenDieRundreise() {
        QFETCH(QString, wert);
        // The changes both add a new key and overwrite an existing one. Fremd/z, which no change
        // touches, must survive.
        const QByteArray vorher = "[Startup]\nvorher=1\n[Fremd]\nz=2\n";
        // aendern returns a result whose value() is taken directly, as every input here is
        // expected to succeed.
        Gelesen s(Inidatei::aendern(vorher, {{"Startup", "neu", wert}, {"Startup", "vorher", wert}})
                      .value());
        QCOMPARE(s->status(), QSettings::NoError);
        QCOMPARE(text(s->value("Startup/neu")), wert);
        QCOMPARE(text(s->value("Startup/vorher")), wert);
        QCOMPARE(s->value("Fremd/z").toString(), QString("2"));
        // The same value is written into an empty text, where the Startup section has to be
        // created.
        Gelesen allein(Inidatei::aendern(QByteArray(), {{"Startup", "neu", wert}}).value());
        QCOMPARE(text(allein->value("Startup/neu")), wert);
    }

    // What no change touches keeps its bytes: other sections, comments,
    // unknown lines, odd spacing, values over several lines.
    void unberuehrtesBleibtByteGleich() {
        // The quoted multi-line value contains a line that looks like "[Startup]". It must stay
        // part of Fremd/wert and never be taken as a section, which is why Startup/zeilen must not
        // exist.
        const QByteArray fremd =
            "[Fremd]\n; Kommentar\nwert = \"mehrere\n[Startup]\nzeilen=nein\"\n  komisch  =  x ,y\n"
            "ohneGleich\n\n";
        // CRLF line endings and a trailing "; Rest" test that untouched lines keep their exact
        // bytes.
        const QByteArray startup = "[Startup]\r\nonTop=Falsch\r\nhistory0=www.a.de ; Rest\r\n";
        const QByteArray neu =
            Inidatei::aendern(fremd + startup, {{"Startup", "onTop", "Wahr"}}).value();
        // Everything up to the real Startup header is unchanged byte for byte.
        QVERIFY(neu.startsWith(fremd + "[Startup]\r\n"));
        QVERIFY(neu.contains("history0=www.a.de ; Rest\r\n"));
        Gelesen s(neu);
        QCOMPARE(s->value("Fremd/wert").toString(), QString("mehrere\n[Startup]\nzeilen=nein"));
        QCOMPARE(text(s->value("Fremd/komisch")), QString("x,y"));
        QCOMPARE(s->value("Startup/onTop").toString(), QString("Wahr"));
        QCOMPARE(s->value("Startup/history0").toString(), QString("www.a.de"));
        QVERIFY(!s->contains("Startup/zeilen"));
    }

    // A key keeps one line in its section, under the spelling written last,
    // even when the section occurs twice.
    void eineSchreibweiseProSchluessel() {
        // Startup occurs twice. Three spellings of alttext, one of them escaped, and two of
        // ersterstart must collapse into the single spelling written. The altText in section X is
        // left alone.
        const QByteArray vorher = "[Startup]\nALTTEXT=1\nkeep=k\n[X]\naltText=x\n[Startup]\n"
                                  "altText=2\nersterStart=Wahr\n%61lttext=3\n";
        Gelesen s(Inidatei::aendern(
                      vorher, {{"Startup", "altText", "neu"}, {"Startup", "ersterstart", "Falsch"}})
                      .value());
        s->beginGroup("Startup");
        QCOMPARE(s->childKeys(), QStringList({"altText", "ersterstart", "keep"}));
        QCOMPARE(s->value("altText").toString(), QString("neu"));
        QCOMPARE(s->value("ersterstart").toString(), QString("Falsch"));
        s->endGroup();
        QCOMPARE(s->value("X/altText").toString(), QString("x"));
    }

    void abschnittLoeschen() {
        const QByteArray vorher = "[Startup]\na=1\n[X]\ny=2\n[Startup]\nb=3\n";
        // A change with an empty key and an empty value deletes the section. Both occurrences of
        // Startup go.
        const QByteArray ohne =
            Inidatei::aendern(vorher, {{"Startup", QString(), QString()}}).value();
        Gelesen s(ohne);
        QCOMPARE(s->allKeys(), QStringList{"X/y"});
        // After Startup is gone, X/y still counts as a key. Deleting X as well leaves none.
        QVERIFY(!Inidatei::ohneSchluessel(ohne));
        QVERIFY(Inidatei::ohneSchluessel(
            Inidatei::aendern(ohne, {{"X", QString(), QString()}}).value()));
        // Deleted, then written: only what was written after.
        Gelesen danach(Inidatei::aendern(vorher, {{"Startup", "c", "4"},
                                                  {"Startup", QString(), QString()},
                                                  {"Startup", "d", "5"}})
                           .value());
        // Changes apply in order: c is written and then deleted with its section, and only d
        // remains.
        QCOMPARE(danach->allKeys(), QStringList({"Startup/d", "X/y"}));
        // Comments and an empty section alone count as having no keys.
        QVERIFY(Inidatei::ohneSchluessel("; nur Kommentar\n[Leer]\n\n"));
    }

    // Made for the program's own changes alone: one section, neither the root
    // nor "General" (which QSettings reads as the root), and plain names, which
    // QSettings reads back from their bytes as they are. Anything else is
    // refused before a byte is written.
    void nurWasDasProgrammSchreibt_data() {
        QTest::addColumn<QString>("abschnitt");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("zweiterAbschnitt");
        QTest::addColumn<bool>("zulaessig");
        // Allowed: plain ASCII names of letters, digits and underscores that don't start with a
        // digit, a section deletion, and the same section twice. Refused: the root, General in any
        // case or escaped, non-ASCII, slashes, escapes, spaces, a leading digit, and two different
        // sections.
        QTest::newRow("ein Schlüssel der Tabelle") << "Startup"
                                                   << "ersterstart"
                                                   << "" << true;
        QTest::newRow("Unterstrich und Ziffer") << "Startup"
                                                << "hotkey_keycode"
                                                << "" << true;
        QTest::newRow("Abschnitt gelöscht") << "Startup"
                                            << ""
                                            << "" << true;
        QTest::newRow("zweimal derselbe Abschnitt") << "Startup"
                                                    << "history0"
                                                    << "Startup" << true;
        QTest::newRow("Wurzel") << ""
                                << "onTop"
                                << "" << false;
        QTest::newRow("General") << "General"
                                 << "onTop"
                                 << "" << false;
        QTest::newRow("general") << "general"
                                 << "onTop"
                                 << "" << false;
        QTest::newRow("GENERAL gelöscht") << "GENERAL"
                                          << ""
                                          << "" << false;
        QTest::newRow("%General") << "%General"
                                  << "onTop"
                                  << "" << false;
        QTest::newRow("Abschnitt mit Umlaut") << "Stärke"
                                              << "onTop"
                                              << "" << false;
        QTest::newRow("Abschnitt mit Schrägstrich") << "Start/up"
                                                    << "onTop"
                                                    << "" << false;
        QTest::newRow("Schlüssel mit Schrägstrich") << "Startup"
                                                    << "a/b"
                                                    << "" << false;
        QTest::newRow("Schlüssel mit Umlaut") << "Startup"
                                              << "größe"
                                              << "" << false;
        QTest::newRow("Schlüssel mit Escape") << "Startup"
                                              << "%61lttext"
                                              << "" << false;
        QTest::newRow("Schlüssel mit Leerzeichen") << "Startup"
                                                   << "on Top"
                                                   << "" << false;
        QTest::newRow("Schlüssel mit Ziffer vorn") << "Startup"
                                                   << "0a"
                                                   << "" << false;
        // Each change alone would be allowed. Together they span two sections and are refused.
        QTest::newRow("zwei Abschnitte") << "Startup"
                                         << "onTop"
                                         << "Fremd" << false;
    }
    void nurWasDasProgrammSchreibt() {
        QFETCH(QString, abschnitt);
        QFETCH(QString, schluessel);
        QFETCH(QString, zweiterAbschnitt);
        QFETCH(bool, zulaessig);
        // The optional second change goes to zweiterAbschnitt under the plain key "hoehe", so only
        // the section decides its row.
        QList<Aenderung> aenderungen{{abschnitt, schluessel, "x"}};
        if (!zweiterAbschnitt.isEmpty())
            aenderungen.append({zweiterAbschnitt, "hoehe", "klein"});
        QCOMPARE(Inidatei::zulaessig(aenderungen), zulaessig);
    }

    // Before the first section: a byte order mark, root keys, a section that
    // only looks like "General"; none of it changes, and QSettings reads it
    // and the changed section as before.
    void vorDemErstenAbschnittBleibtAlles() {
        // The text starts with a byte order mark and a root key. "[%GENERAL]" is read by QSettings
        // under GENERAL, as the last check shows, yet it is not treated as General.
        const QByteArray vorher =
            "\xef\xbb\xbfwurzel=1\n[Startup]\nonTop=Falsch\n[%GENERAL]\nx=2\n";
        const QByteArray neu =
            Inidatei::aendern(vorher, {{"Startup", "history0", "www.a.de"}}).value();
        // The prefix through the existing Startup line is unchanged, so the new key was added
        // after it.
        QVERIFY(neu.startsWith("\xef\xbb\xbfwurzel=1\n[Startup]\nonTop=Falsch\n"));
        Gelesen s(neu);
        QCOMPARE(s->value("wurzel").toString(), QString("1"));
        QCOMPARE(s->value("Startup/onTop").toString(), QString("Falsch"));
        QCOMPARE(s->value("Startup/history0").toString(), QString("www.a.de"));
        QCOMPARE(s->value("GENERAL/x").toString(), QString("2"));
        // A new section goes after everything, the mark staying first.
        Gelesen neuerAbschnitt(
            Inidatei::aendern("\xef\xbb\xbfwurzel=1\n", {{"Startup", "onTop", "Wahr"}}).value());
        QCOMPARE(neuerAbschnitt->value("wurzel").toString(), QString("1"));
        QCOMPARE(neuerAbschnitt->value("Startup/onTop").toString(), QString("Wahr"));
    }

    // Damaged texts, made of the characters that mean something in an INI
    // file: the keys written are read back exactly, and their section.
    void beschaedigteTexte() {
        // Characters with meaning in an INI file, plus letters of "Startup", so that random texts
        // form near-miss headers and keys.
        const QByteArray zeichen = "[]=;,\"\\\n\r @%Uab S\tx#StartupAB0";
        // A fixed seed and a linear congruential step give the same 1500 texts on every run.
        quint32 z = 4711;
        auto zufall = [&z](quint32 bis) {
            z = z * 1103515245u + 12345u;
            return (z >> 8) % bis;
        };
        for (int runde = 0; runde < 1500; ++runde) {
            QByteArray vorher;
            // Texts are up to 119 pieces long. About one piece in eight is a whole "[Startup]"
            // line, so Startup often occurs several times.
            const quint32 laenge = zufall(120);
            for (quint32 i = 0; i < laenge; ++i)
                vorher += zufall(8) == 0 ? QByteArray("\n[Startup]\n")
                                         : QByteArray(1, zeichen[zufall(zeichen.size())]);
            // The values include a comma, a leading space and a trailing backslash, all of which
            // must survive QSettings' reading.
            const QList<Aenderung> aenderungen{{"Startup", "a", "x,y"}, {"Startup", "b", " z\\"}};
            Gelesen s(Inidatei::aendern(vorher, aenderungen).value());
            // The random text is percent-encoded so that a failure message stays printable.
            const QString beschreibung = QString::fromLatin1(vorher.toPercentEncoding());
            QVERIFY2(text(s->value("Startup/a")) == "x,y", qPrintable(beschreibung));
            QVERIFY2(text(s->value("Startup/b")) == " z\\", qPrintable(beschreibung));
            // Every other key reads as before.
            Gelesen alt(vorher);
            const QStringList neueSchluessel = s->allKeys();
            // Every key of the unchanged text must still exist with the same value, apart from the
            // two keys written.
            for (const QString& k : alt->allKeys()) {
                // QSettings reads "Startup//a" as "Startup/a".
                const QString gleich = k.split(u'/', Qt::SkipEmptyParts).join(u'/');
                if (gleich.compare("Startup/a", Qt::CaseInsensitive) == 0 ||
                    gleich.compare("Startup/b", Qt::CaseInsensitive) == 0)
                    continue;
                QVERIFY2(neueSchluessel.contains(k) && text(s->value(k)) == text(alt->value(k)),
                         qPrintable(beschreibung + " " + k));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestInidatei)
#include "test_inidatei.moc"
