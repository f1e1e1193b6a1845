// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/textlist.h"

#include <QtTest>

class TestTextList : public QObject {
    Q_OBJECT

private slots:
    // Rows pin down empty pieces: with leereBehalten false, empty fields from doubled, leading or
    // trailing separators vanish and empty text gives no entries; with it true, each of them is
    // kept, so empty text gives one empty entry.
    void zerlegen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trenner");
        QTest::addColumn<bool>("leereBehalten");
        QTest::addColumn<QStringList>("erwartet");

        QTest::newRow("doppelt, ohne leere") << "a;;b"
                                             << ";" << false << QStringList{"a", "b"};
        QTest::newRow("doppelt, mit leeren") << "a;;b"
                                             << ";" << true << QStringList{"a", "", "b"};
        QTest::newRow("am Ende, ohne leere") << "a;"
                                             << ";" << false << QStringList{"a"};
        QTest::newRow("am Ende, mit leeren") << "a;"
                                             << ";" << true << QStringList{"a", ""};
        QTest::newRow("leer, ohne leere") << ""
                                          << ";" << false << QStringList{};
        QTest::newRow("leer, mit leeren") << ""
                                          << ";" << true << QStringList{""};
        QTest::newRow("am Anfang") << ";a"
                                   << ";" << true << QStringList{"", "a"};
        // A separator longer than one character is matched as a whole, so the single colon inside
        // b:c stays.
        QTest::newRow("mehrzeichiger Trenner") << "a::b:c"
                                               << "::" << false << QStringList{"a", "b:c"};
        QTest::newRow("leerer Trenner heisst ;") << "x;y"
                                                 << "" << false << QStringList{"x", "y"};
        // Two separators in a row must still give an empty middle field, otherwise the third entry
        // would shift into the second position.
        QTest::newRow("Link-Standard mit leerer Syntax")
            << "Name;;[IMG]%URL[/IMG]"
            << ";" << true << QStringList{"Name", "", "[IMG]%URL[/IMG]"};
    }
    void zerlegen() {
        QFETCH(QString, text);
        QFETCH(QString, trenner);
        QFETCH(bool, leereBehalten);
        QFETCH(QStringList, erwartet);

        TextList liste;
        anhaengen(liste, "alt"); // the list is reset first
        ::zerlegen(text, liste, trenner, leereBehalten);
        QCOMPARE(liste.eintraege(), erwartet);
        // n() must agree with the number of entries that eintraege() returns.
        QCOMPARE(liste.n(), erwartet.size());
        // Entries are counted from 1, so slot 0 stays an empty QString even when the first entry
        // is a real string.
        QCOMPARE(liste[0], QString());
        // The test expects zerlegen to write the separator back: after the call it is never empty,
        // and the row with an empty separator expects it to read ; afterwards.
        QVERIFY(!trenner.isEmpty());
        if (QTest::currentDataTag() == QByteArray("leerer Trenner heisst ;"))
            QCOMPARE(trenner, QString(";"));
    }

    // Only the text is folded to lower case: a lower-case entry matches x.JPG, but an upper-case
    // entry matches neither spelling, so entries must be stored in lower case; the Umlaut row
    // shows the folding covers non-ASCII letters too.
    void endetMitEinem_data() {
        QTest::addColumn<QStringList>("endungen");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("erwartet");

        const QStringList standard{".jpg", ".jpeg", ".gif", ".png"};
        QTest::newRow("Text in Grossbuchstaben") << QStringList{".jpg"} << "x.JPG" << true;
        QTest::newRow("Eintrag in Grossbuchstaben") << QStringList{".JPG"} << "x.JPG" << false;
        QTest::newRow("Eintrag gross, Text klein") << QStringList{".JPG"} << "x.jpg" << false;
        // Matching is by suffix of the whole entry, so .jpeg does not match x.jpg and a text
        // shorter than the entry never matches.
        QTest::newRow("kuerzerer Text") << QStringList{".jpeg"} << "x.jpg" << false;
        QTest::newRow("Text kuerzer als Eintrag") << QStringList{".jpeg"} << "peg" << false;
        QTest::newRow("zweiter Eintrag") << standard << "a/b.PnG" << true;
        QTest::newRow("keine Endung") << standard << "a/b.php" << false;
        QTest::newRow("leere Liste") << QStringList{} << "a.jpg" << false;
        QTest::newRow("Umlaut") << QStringList{".ä"} << "x.Ä" << true;
    }
    void endetMitEinem() {
        QFETCH(QStringList, endungen);
        QFETCH(QString, text);
        QFETCH(bool, erwartet);
        // The entries go through zerlegt with empty pieces dropped, so the empty list joins to an
        // empty string and yields a list with no entries.
        QCOMPARE(::endetMitEinem(zerlegt(endungen.join(';'), false), text), erwartet);
    }

    // Unlike endetMitEinem, case is ignored on both sides here: an upper-case entry still matches
    // lower-case text.
    void beginntMitEinem_data() {
        QTest::addColumn<QStringList>("anfaenge");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("erwartet");

        QTest::newRow("Text gross") << QStringList{"http://"} << "HTTP://a.b" << true;
        QTest::newRow("Eintrag gross") << QStringList{"FTP://"} << "ftp://a.b" << true;
        QTest::newRow("kein Anfang") << QStringList{"http://"} << "htt" << false;
        QTest::newRow("letzter Eintrag") << QStringList{"a", "b", "ed2k://"} << "ED2K://x" << true;
        QTest::newRow("leere Liste") << QStringList{} << "http://a" << false;
    }
    void beginntMitEinem() {
        QFETCH(QStringList, anfaenge);
        QFETCH(QString, text);
        QFETCH(bool, erwartet);
        QCOMPARE(::beginntMitEinem(zerlegt(anfaenge.join(';'), false), text), erwartet);
    }

    // Rows fix a single left-to-right pass: inserted text is never searched again (aaa with a→aa
    // ends at six a, and %U%URLRL leaves one %URL), matches do not overlap (aaaa with aa gives
    // bb), matching is case-sensitive and knows nothing of placeholder boundaries, and an empty
    // search string leaves the text unchanged.
    void ersetzen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("such");
        QTest::addColumn<QString>("ersatz");
        QTest::addColumn<QString>("erwartet");

        QTest::newRow("Ersatz enthaelt Suchtext") << "aaa"
                                                  << "a"
                                                  << "aa"
                                                  << "aaaaaa";
        QTest::newRow("Ersatz erzeugt neuen Treffer") << "%U%URLRL"
                                                      << "%URL"
                                                      << ""
                                                      << "%URL";
        QTest::newRow("Ende eines laengeren Platzhalters") << "%ALTURL"
                                                           << "%URL"
                                                           << "x"
                                                           << "%ALTURL";
        QTest::newRow("Kopf eines laengeren Platzhalters") << "%ALTURL"
                                                           << "%ALT"
                                                           << "x"
                                                           << "xURL";
        QTest::newRow("leerer Suchtext") << "abc"
                                         << ""
                                         << "x"
                                         << "abc";
        QTest::newRow("Ersatz gleich Suchtext") << "abc"
                                                << "b"
                                                << "b"
                                                << "abc";
        QTest::newRow("Gross- und Kleinschreibung") << "URL url"
                                                    << "url"
                                                    << "x"
                                                    << "URL x";
        QTest::newRow("mehrere") << "a%URLb%URL"
                                 << "%URL"
                                 << "§,"
                                 << "a§,b§,";
        QTest::newRow("kein Treffer") << "abc"
                                      << "d"
                                      << "x"
                                      << "abc";
        QTest::newRow("ueberlappend") << "aaaa"
                                      << "aa"
                                      << "b"
                                      << "bb";
    }
    void ersetzen() {
        QFETCH(QString, text);
        QFETCH(QString, such);
        QFETCH(QString, ersatz);
        QFETCH(QString, erwartet);
        QCOMPARE(::ersetzen(text, such, ersatz), erwartet);
    }

    // Positions count from 1 and -1 means absent, also for a null string in an empty list; with
    // duplicates the first position wins, an empty entry can be found, and comparison is
    // case-sensitive.
    void anhaengenUndPositionIn() {
        TextList liste;
        QCOMPARE(positionIn(liste, QString()), -1);
        QCOMPARE(positionIn(liste, "a"), -1);
        anhaengen(liste, "a");
        anhaengen(liste, "");
        anhaengen(liste, "b");
        anhaengen(liste, "a");
        QCOMPARE(liste.n(), 4);
        QCOMPARE(positionIn(liste, "a"), 1);
        QCOMPARE(positionIn(liste, ""), 2);
        QCOMPARE(positionIn(liste, "b"), 3);
        QCOMPARE(positionIn(liste, "A"), -1);
    }

    // The argument is taken as a number, so any nonzero value, negative included, gives Wahr and
    // only zero gives Falsch.
    void wahrFalsch() {
        QCOMPARE(::wahrFalsch(true), QString("Wahr"));
        QCOMPARE(::wahrFalsch(false), QString("Falsch"));
        QCOMPARE(::wahrFalsch(-1), QString("Wahr"));
        QCOMPARE(::wahrFalsch(7), QString("Wahr"));
        QCOMPARE(::wahrFalsch(0), QString("Falsch"));
    }

    // Only space characters are trimmed; tabs at the edges stay, and a text of spaces alone comes
    // back as an empty string.
    void ohneRandLeerzeichen() {
        QCOMPARE(::ohneRandLeerzeichen("  a b  "), QString("a b"));
        QCOMPARE(::ohneRandLeerzeichen("\ta\t"), QString("\ta\t"));
        QCOMPARE(::ohneRandLeerzeichen("   "), QString());
    }

    // What a copied line brings along at its edges goes; what is inside stays.
    void ohneRandLeerraum_data() {
        // Edge characters removed include line ends, tabs, no-break and other Unicode spaces,
        // zero-width space, the byte order mark and NUL, a wider set than ohneRandLeerzeichen,
        // which keeps tabs.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("Leerzeichen") << "  a b  "
                                     << "a b";
        QTest::newRow("LF") << "www.a.b\n"
                            << "www.a.b";
        QTest::newRow("CR LF") << "www.a.b\r\n"
                               << "www.a.b";
        QTest::newRow("Tabulatoren") << "\twww.a.b\t"
                                     << "www.a.b";
        QTest::newRow("Unicode-Leerraum")
            << QString(QChar(0xa0)) + QChar(0x2003) + "a" + QChar(0x202f) + QChar(0x3000) << "a";
        QTest::newRow("Nullbreite und BOM") << QString(QChar(0xfeff)) + "a" + QChar(0x200b) << "a";
        QTest::newRow("NUL am Ende") << QString("a") + QChar(0) << "a";
        QTest::newRow("innen bleibt") << " a\nb\tc" + QString(QChar(0xa0)) + "d "
                                      << "a\nb\tc" + QString(QChar(0xa0)) + "d";
        // A text of nothing but such characters becomes empty.
        QTest::newRow("nur Leerraum") << " \r\n\t" + QString(QChar(0xa0)) << "";
        QTest::newRow("leer") << ""
                              << "";
    }
    void ohneRandLeerraum() {
        QFETCH(QString, text);
        QFETCH(QString, erwartet);
        QCOMPARE(::ohneRandLeerraum(text), erwartet);
    }

    // Despite the name, any control character counts, including tab and ESC, as do Unicode line
    // ends such as NEL and the paragraph separator; a no-break space does not.
    void hatZeilenumbruch_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("erwartet");
        QTest::newRow("eine Zeile") << "www.a.b/c d" << false;
        QTest::newRow("LF") << "a\nb" << true;
        QTest::newRow("CR") << "a\rb" << true;
        QTest::newRow("Tabulator") << "a\tb" << true;
        QTest::newRow("NEL") << "a" + QString(QChar(0x85)) + "b" << true;
        QTest::newRow("Absatztrenner") << "a" + QString(QChar(0x2029)) + "b" << true;
        QTest::newRow("Steuerzeichen") << "a" + QString(QChar(0x1b)) + "b" << true;
        QTest::newRow("geschuetztes Leerzeichen") << "a" + QString(QChar(0xa0)) + "b" << false;
        QTest::newRow("leer") << "" << false;
    }
    void hatZeilenumbruch() {
        QFETCH(QString, text);
        QFETCH(bool, erwartet);
        QCOMPARE(::hatZeilenumbruch(text), erwartet);
    }
};

// Test entry point without a GUI; the .moc include below is needed because the Q_OBJECT class is
// defined in this .cpp file.
QTEST_GUILESS_MAIN(TestTextList)
#include "test_textlist.moc"
