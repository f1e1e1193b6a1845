// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes/speicherfake.h"
#include "settings/schluesseltabelle.h"

#include <QtTest>

namespace {
using S = Schluessel;
// Every key mirrored by a shared variable.
const QList<Schluessel> alleSchluessel{
    S::ersterStart,      S::onTop,          S::rechtsklickquits,    S::emailerkennung,
    S::smileysaktiviert, S::smileybasisurl, S::smileyendung,        S::allowHTMLStandards,
    S::captionmodus,     S::hotkey_toggle,  S::hotkey_keycode,      S::hotkey_modifikator,
    S::iLinkerkennung,   S::watchClipboard, S::allowWatchClipboard, S::altTextloeschen,
    S::savePosition,     S::anzeigeModus,   S::bildendungen,        S::urlanfaenge};

// Starts from the fresh defaults, flips every bool and int away from them, then reads each key in
// alleSchluessel through einstellungLesen. A field that comes back at its default was therefore
// set by the read. ersterStart is read first and the two lists last, so the lists are read once
// ersterStart is known.
GlobaleVariablen allesLesen(SpeicherFake& speicher) {
    GlobaleVariablen v = standardVariablen();
    // Deliberately the opposite of every default, so that each read must set it.
    v.onTop = v.rechtsklickquits = v.emailerkennung = v.smileysaktiviert = false;
    v.allowHTMLStandards = v.hotkey_toggle = v.iLinkerkennung = v.savePosition = false;
    v.watchClipboard = v.allowWatchClipboard = v.altTextloeschen = true;
    // 99 is outside every value the tests expect for these four fields, so a read that leaves one
    // of them alone shows up as 99.
    v.captionmodus = v.hotkey_keycode = v.hotkey_modifikator = v.anzeigeModus = 99;
    for (const Schluessel k : alleSchluessel)
        einstellungLesen(speicher, v, k);
    return v;
}
} // namespace

class TestEinstellungen : public QObject {
    Q_OBJECT

private slots:
    // The fake starts with no entries. Every field must come out at its default: most bools true,
    // the clipboard pair and altTextloeschen false, keycode 119, modifier 1.
    void leererSpeicherGibtStandardwerte() {
        SpeicherFake speicher;
        const GlobaleVariablen v = allesLesen(speicher);
        QVERIFY(v.ersterStart);
        QVERIFY(v.onTop && v.rechtsklickquits && v.emailerkennung && v.smileysaktiviert);
        QVERIFY(v.allowHTMLStandards && v.hotkey_toggle && v.iLinkerkennung && v.savePosition);
        QVERIFY(!v.watchClipboard && !v.allowWatchClipboard && !v.altTextloeschen);
        QCOMPARE(v.captionmodus, 0);
        QCOMPARE(v.hotkey_keycode, 119);
        QCOMPARE(v.hotkey_modifikator, 1);
        QCOMPARE(v.anzeigeModus, 0);
        QCOMPARE(v.smileyendung, QString(".gif"));
        QVERIFY(v.smileybasisurl.startsWith("http://"));
        QVERIFY(v.smileybasisurl.endsWith("/sl/smileys/"));
        // A first start gives the default lists.
        QCOMPARE(v.bildendungenListe.eintraege(), QStringList({".jpg", ".jpeg", ".gif", ".png"}));
        QCOMPARE(v.urlanfaengeListe.eintraege(),
                 QStringList({"http://", "https://", "ftp://", "mailto:", "ed2k://"}));
    }

    // The stored "Falsch" marks a later start. A missing list then stays empty instead of taking
    // the default list. The URL starts still hold http, https and ftp, which every case below also
    // shows as a base that stored entries are added to.
    void leereListenNachErstemStartBleibenLeer() {
        SpeicherFake speicher;
        speicher.setzeStartup("ersterstart", "Falsch");
        const GlobaleVariablen v = allesLesen(speicher);
        QVERIFY(!v.ersterStart);
        QVERIFY(v.bildendungen.isEmpty());
        QVERIFY(v.bildendungenListe.leer());
        QCOMPARE(v.urlanfaengeListe.eintraege(), QStringList({"http://", "https://", "ftp://"}));
    }

    void gespeicherteListen() {
        SpeicherFake speicher;
        // Split on ';' with empty pieces dropped: ".bmp;;.tif;" gives ".bmp" and ".tif".
        speicher.setzeStartup("bildendungen", ".bmp;;.tif;");
        // Only "news:" survives the split, and it is appended after the three fixed starts.
        speicher.setzeStartup("urlanfaenge", ";news:;");
        const GlobaleVariablen v = allesLesen(speicher);
        QCOMPARE(v.bildendungenListe.eintraege(), QStringList({".bmp", ".tif"}));
        QCOMPARE(v.urlanfaengeListe.eintraege(),
                 QStringList({"http://", "https://", "ftp://", "news:"}));
    }

    // onTop defaults to true and watchClipboard to false. Only the exact texts "Wahr" and "Falsch"
    // change a value. Any other text falls back to that field's default: other case, empty,
    // nonsense or a trailing space.
    void boolRegeln_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("standardWahr");
        QTest::addColumn<bool>("falschStandardFalsch");

        QTest::newRow("Wahr") << "Wahr" << true << true;
        QTest::newRow("Falsch") << "Falsch" << false << false;
        QTest::newRow("wahr klein") << "wahr" << true << false;
        QTest::newRow("falsch klein") << "falsch" << true << false;
        QTest::newRow("leer") << "" << true << false;
        QTest::newRow("Unsinn") << "ja" << true << false;
        // The trailing space is not trimmed, so onTop keeps its default of true.
        QTest::newRow("mit Leerzeichen") << "Falsch " << true << false;
    }
    void boolRegeln() {
        QFETCH(QString, text);
        QFETCH(bool, standardWahr);
        QFETCH(bool, falschStandardFalsch);
        SpeicherFake speicher;
        speicher.setzeStartup("onTop", text);
        speicher.setzeStartup("watchClipboard", text);
        const GlobaleVariablen v = allesLesen(speicher);
        QCOMPARE(v.onTop, standardWahr);
        QCOMPARE(v.watchClipboard, falschStandardFalsch);
    }

    // hotkey_keycode is read as a 16-bit number with default 119, and captionmodus as a 32-bit
    // number with default 0. Text that is out of range or not a whole number gives the default,
    // never a clipped value.
    void ganzzahlen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("int16");
        QTest::addColumn<int>("int32");

        QTest::newRow("leer") << "" << 119 << 0;
        QTest::newRow("Zahl") << "42" << 42 << 42;
        QTest::newRow("negativ") << "-4" << -4 << -4;
        QTest::newRow("16-Bit-Grenze") << "32767" << 32767 << 32767;
        // 32768 is one past the 16-bit maximum of 32767, so the keycode falls back to 119.
        // captionmodus still takes the value.
        QTest::newRow("ueber 16 Bit") << "32768" << 119 << 32768;
        QTest::newRow("unter 16 Bit") << "-32769" << 119 << -32769;
        // 2147483648 is one past the 32-bit maximum, so captionmodus falls back to 0 as well.
        QTest::newRow("ueber 32 Bit") << "2147483648" << 119 << 0;
        QTest::newRow("kein Zahl") << "F8" << 119 << 0;
        // "1.5" is not a whole number, so both fields take their defaults.
        QTest::newRow("Kommazahl") << "1.5" << 119 << 0;
    }
    void ganzzahlen() {
        QFETCH(QString, text);
        QFETCH(int, int16);
        QFETCH(int, int32);
        SpeicherFake speicher;
        speicher.setzeStartup("hotkey_keycode", text);
        speicher.setzeStartup("captionmodus", text);
        const GlobaleVariablen v = allesLesen(speicher);
        QCOMPARE(v.hotkey_keycode, int16);
        QCOMPARE(v.captionmodus, int32);
    }

    // Every key is written from changed values, then the texts are checked. Bools are stored as
    // "Wahr" or "Falsch" and ints as signed decimals. Reading back from the same fake must restore
    // each changed value.
    void schreibenUndWiederLesen() {
        SpeicherFake speicher;
        GlobaleVariablen v = standardVariablen();
        v.onTop = false;
        v.watchClipboard = true;
        v.captionmodus = -7;
        v.hotkey_keycode = 75;
        // The URL holds '§', ';' and 'ä'. It must round-trip as one string, not be split or
        // altered.
        v.smileybasisurl = "http://x/§;ä";
        // An empty list together with ersterStart false must read back empty rather than as the
        // default list.
        v.bildendungen = "";
        v.ersterStart = false;
        for (const Schluessel k : alleSchluessel)
            einstellungSchreiben(speicher, v, k);
        QCOMPARE(speicher.startup("onTop"), QString("Falsch"));
        QCOMPARE(speicher.startup("watchClipboard"), QString("Wahr"));
        QCOMPARE(speicher.startup("captionmodus"), QString("-7"));
        QCOMPARE(speicher.startup("ersterStart"), QString("Falsch"));

        GlobaleVariablen gelesen = allesLesen(speicher);
        QCOMPARE(gelesen.onTop, false);
        QCOMPARE(gelesen.watchClipboard, true);
        QCOMPARE(gelesen.captionmodus, -7);
        QCOMPARE(gelesen.hotkey_keycode, 75);
        QCOMPARE(gelesen.smileybasisurl, QString("http://x/§;ä"));
        QVERIFY(gelesen.bildendungenListe.leer());
    }

    // Fresh shared variables hold what an empty store reads as on a first start.
    void frischeVariablenSindStandardwerte() {
        // The structs are compared key by key through their written form. Each key is written from
        // both structs into two fresh fakes, and the fakes' werte must match.
        SpeicherFake speicher;
        const GlobaleVariablen gelesen = allesLesen(speicher);
        const GlobaleVariablen frisch = standardVariablen();
        // Checks a few known defaults so that the comparison below can't pass on two all-false
        // structs.
        QVERIFY(frisch.onTop && frisch.hotkey_toggle && !frisch.watchClipboard);
        for (const Schluessel k : alleSchluessel) {
            SpeicherFake a;
            SpeicherFake b;
            einstellungSchreiben(a, gelesen, k);
            einstellungSchreiben(b, frisch, k);
            QCOMPARE(b.werte, a.werte);
        }
        QCOMPARE(frisch.bildendungenListe, gelesen.bildendungenListe);
        QCOMPARE(frisch.urlanfaengeListe, gelesen.urlanfaengeListe);
    }

    // The names in the store, which stored settings rely on: families with
    // their numbers, two keys written in another spelling than they are read.
    void namenImSpeicher_data() {
        // For each key: its family number, the name used to read it, and the name the write must
        // produce.
        QTest::addColumn<Schluessel>("schluessel");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("gelesen");
        QTest::addColumn<QString>("geschrieben");
        QTest::newRow("history") << S::history << 4 << "history4"
                                 << "history4";
        QTest::newRow("alttext1") << S::alttextVorgabe << 1 << "alttext1"
                                  << "alttext1";
        QTest::newRow("namestandards5") << S::namestandards << 5 << "namestandards5"
                                        << "namestandards5";
        // The read-back below finds the value written as "altText" under the read name "alttext".
        // It only succeeds if the fake matches names without regard to case.
        QTest::newRow("alttext") << S::alttext << 0 << "alttext"
                                 << "altText";
        QTest::newRow("ersterStart") << S::ersterStart << 0 << "ersterStart"
                                     << "ersterstart";
        QTest::newRow("hotkey_keycode") << S::hotkey_keycode << 0 << "hotkey_keycode"
                                        << "hotkey_keycode";
    }
    void namenImSpeicher() {
        QFETCH(Schluessel, schluessel);
        QFETCH(int, nummer);
        QFETCH(QString, gelesen);
        QFETCH(QString, geschrieben);
        QCOMPARE(schluesselName(schluessel, nummer), gelesen);
        SpeicherFake speicher;
        // Non-family keys pass number 0. The single write must leave exactly one "name=value"
        // entry.
        schreiben(speicher, schluessel, QStringLiteral("x"), nummer);
        QCOMPARE(speicher.schreibvorgaenge, QStringList{geschrieben + "=x"});
        QCOMPARE(lesen(speicher, schluessel, nummer), QString("x"));
    }
    void familien() {
        // The families differ: history runs 0 to 4, alttextVorgabe starts at 1 and runs to 5, and
        // namestandards holds six members, 0 to 5.
        QCOMPARE(nummern(S::history), QList<int>({0, 1, 2, 3, 4}));
        QCOMPARE(nummern(S::alttextVorgabe), QList<int>({1, 2, 3, 4, 5}));
        QCOMPARE(nummern(S::namestandards), QList<int>({0, 1, 2, 3, 4, 5}));
        QCOMPARE(beschreibbareStandards, 5);
    }
};

QTEST_GUILESS_MAIN(TestEinstellungen)
#include "test_einstellungen.moc"
