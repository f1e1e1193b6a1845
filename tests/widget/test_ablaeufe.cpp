// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster.h"
#include "platform/dienste.h"
#include "settings/ablaeufe.h"

#include <QtTest>

namespace {
// A fresh program run on the given store: window, variables and sequences.
struct Lauf {
    MeldungenFake meldungen;
    FensterverwaltungFake wm;
    HotkeyFake hotkey;
    InstanzFake instanz;
    Dienste dienste;
    GlobaleVariablen v;
    Form1 f;
    Ablaeufe a;
    bool geladen = false;
    explicit Lauf(SpeicherFake& s, bool andereInstanz = false,
                  QList<Meldungen::Antwort> antworten = {}, bool meldungFrei = true)
        : dienste{s, meldungen, wm, hotkey, instanz}, f(v, dienste), a(f, v, dienste) {
        instanz.andere = andereInstanz;
        instanz.meldungFrei = meldungFrei;
        meldungen.antworten = antworten;
        geladen = a.formLoad();
    }
};
} // namespace

class TestAblaeufe : public QObject {
    Q_OBJECT

private slots:
    void ersterStartSchreibtStandardwerte() {
        SpeicherFake s;
        Lauf lauf(s);
        QCOMPARE(lauf.f.windowTitle(), QString("Tarvo Linkgenerator 2.1"));
        QCOMPARE(s.startup("alttext1"), QString("[leer]"));
        QCOMPARE(s.startup("alttext2"), QString("Klick!"));
        QCOMPARE(s.startup("alttext3"), QString("hier"));
        QVERIFY(s.startup("namestandards1").startsWith("phpBB;"));
        QCOMPARE(s.startup("abgestuerzt"), QString("vielleicht"));
        QCOMPARE(s.startup("zweiInstanzen"), QString("Falsch"));
        QCOMPARE(lauf.instanz.meldungGefragt, 0); // the first instance asks nobody
        QVERIFY(s.geloeschteAbschnitte.contains("RARudiverirerev/Startup"));
        QCOMPARE(lauf.v.bildendungenListe.n(), 4);
        QCOMPARE(lauf.v.urlanfaengeListe.n(), 5);
        QCOMPARE(lauf.f.findChild<QLineEdit*>("readyind")->text(), QString("Ungültiger URL"));
        QVERIFY(lauf.f.isVisible());
    }

    void kein_ersterStart_keineListen() {
        SpeicherFake s;
        s.setzeStartup("ersterStart", "Falsch");
        Lauf lauf(s);
        QVERIFY(lauf.v.bildendungenListe.leer());
        QCOMPARE(lauf.v.urlanfaengeListe.n(), 3);
        QCOMPARE(s.startup("alttext1"), QString());
        QVERIFY(!s.geloeschteAbschnitte.contains("RARudiverirerev/Startup"));
    }

    void beendenSpeichertUndNaechsterStartLaedt() {
        SpeicherFake s;
        {
            Lauf lauf(s);
            for (const char* a : {"www.1.de", "www.2.de", "www.3.de"}) {
                lauf.f.eingabeTextSetzen(a);
                QTest::keyClick(lauf.f.findChild<Listenfeld*>("eingabe"), Qt::Key_Return);
            }
            lauf.f.altTextSetzen("Mein Text");
            lauf.v.onTop = false;
            lauf.v.captionmodus = 2;
            s.schreibvorgaenge.clear();
            QVERIFY(lauf.f.close());
            QVERIFY(!lauf.f.schliessenBehandlungAusfuehren()); // once only
        }
        QCOMPARE(s.startup("history0"), QString("www.3.de"));
        QCOMPARE(s.startup("history2"), QString("www.1.de"));
        QCOMPARE(s.startup("history3"), QString());
        QCOMPARE(s.startup("abgestuerzt"), QString());
        QCOMPARE(s.startup("ersterStart"), QString("Falsch"));
        QCOMPARE(s.startup("onTop"), QString("Falsch"));
        QCOMPARE(s.startup("namestandard"), QString("Standard HTML"));
        // Every key is written exactly once, in the written spelling.
        QStringList geschrieben;
        for (const QString& w : s.schreibvorgaenge)
            geschrieben.append(w.section('=', 0, 0));
        QCOMPARE(geschrieben, QStringList({"altx",
                                           "alty",
                                           "altText",
                                           "hotkey_keycode",
                                           "hotkey_modifikator",
                                           "hotkey_toggle",
                                           "onTop",
                                           "rechtsklickquits",
                                           "emailerkennung",
                                           "ersterstart",
                                           "allowHTMLStandards",
                                           "captionmodus",
                                           "altTextloeschen",
                                           "watchClipboard",
                                           "allowWatchClipboard",
                                           "iLinkerkennung",
                                           "savePosition",
                                           "bildendungen",
                                           "urlanfaenge",
                                           "anzeigeModus",
                                           "namestandard",
                                           "smileysaktiviert",
                                           "smileybasisurl",
                                           "smileyendung",
                                           "abgestuerzt",
                                           "history0",
                                           "history1",
                                           "history2",
                                           "history3",
                                           "history4"}));

        s.setzeStartup("history1", "");
        Lauf zweiter(s);
        QCOMPARE(zweiter.f.history(), QStringList({"www.3.de", "www.1.de"}));
        QCOMPARE(zweiter.f.altTextText(), QString("Mein Text"));
        QCOMPARE(zweiter.v.captionmodus, 2);
        QVERIFY(!zweiter.v.onTop);
        QVERIFY(!zweiter.v.ersterStart);
        QCOMPARE(zweiter.v.bildendungenListe.n(), 4);
    }

    void altTextWirdBeimBeendenGeloescht() {
        SpeicherFake s;
        Lauf lauf(s);
        lauf.v.altTextloeschen = true;
        lauf.f.altTextSetzen("weg");
        lauf.f.close();
        QCOMPARE(s.startup("altText"), QString());
    }

    void verlangterResetNachDemLaden() {
        SpeicherFake s;
        s.setzeStartup("ersterStart", "Falsch");
        s.setzeStartup("einstellungenResetten", "Wahr");
        s.setzeStartup("namestandards0", "Eigen;[a]%URL[/a];");
        s.setzeStartup("urlanfaenge", "news:");
        s.setzeStartup("history0", "www.x.de");
        s.setzeStartup("onTop", "Falsch");
        Lauf lauf(s);
        QCOMPARE(lauf.v.standardNamen.eintraege(), QStringList{"Eigen"});
        QVERIFY(!lauf.v.ersterStart);
        QCOMPARE(lauf.v.urlanfaengeListe.n(), 3);
        QVERIFY(lauf.f.history().isEmpty());
        QVERIFY(lauf.v.onTop);
        QCOMPARE(s.startup("einstellungenResetten"), QString());
        QVERIFY(s.geloeschteAbschnitte.contains("TarvoLinkGenerator/Startup"));
    }

    void zweiteInstanz_data() {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QString>("zuruecksetzen");
        QTest::newRow("Nein") << int(Meldungen::Antwort::Nein) << "";
        QTest::newRow("Ja") << int(Meldungen::Antwort::Ja) << "Wahr";
    }
    void zweiteInstanz() {
        QFETCH(int, antwort);
        QFETCH(QString, zuruecksetzen);
        SpeicherFake s;
        s.setzeStartup("onTop", "Falsch");
        Lauf zweite(s, true, {Meldungen::Antwort(antwort)});
        QVERIFY(!zweite.geladen);
        QVERIFY(!zweite.f.isVisible());
        QCOMPARE(zweite.meldungen.gezeigt.size(), 1);
        const auto& box = zweite.meldungen.gezeigt.first();
        QCOMPARE(box.titel, QString("Fehler"));
        QCOMPARE(box.text, QString("Tarvo Linkgenerator ist bereits aktiv.\r\nSollen die "
                                   "Einstellungen für den nächsten Start zurückgesetzt werden?"));
        QCOMPARE(box.symbol, Meldungen::Symbol::Ausruf);
        QCOMPARE(box.standard, Meldungen::Antwort::Nein);
        QCOMPARE(s.startup("einstellungenResetten"), zuruecksetzen);
        QCOMPARE(s.startup("zweiInstanzen"), QString("Falsch"));
        QCOMPARE(zweite.instanz.meldungGefragt, 1);
        // Only the instance keys were written.
        QCOMPARE(s.schreibvorgaenge.size(), zuruecksetzen.isEmpty() ? 2 : 3);
        QCOMPARE(s.startup("onTop"), QString("Falsch"));
    }

    void dritteInstanzEndetStill() {
        SpeicherFake s;
        s.setzeStartup("zweiInstanzen", "Wahr");
        Lauf dritte(s, true);
        QVERIFY(!dritte.geladen);
        QVERIFY(dritte.meldungen.gezeigt.isEmpty());
        QVERIFY(s.schreibvorgaenge.isEmpty());
    }

    // Started together with others, which all read zweiInstanzen before any
    // of them writes it: the instance that does not get the right to ask
    // ends silently, whatever the key says.
    void gleichzeitigGestarteteInstanzEndetStill() {
        SpeicherFake s;
        s.setzeStartup("zweiInstanzen", "Falsch");
        Lauf weitere(s, true, {}, false);
        QVERIFY(!weitere.geladen);
        QCOMPARE(weitere.instanz.meldungGefragt, 1);
        QVERIFY(weitere.meldungen.gezeigt.isEmpty());
        QVERIFY(s.schreibvorgaenge.isEmpty());
        QVERIFY(!weitere.f.isVisible());
    }

    void absturzMeldung_data() {
        QTest::addColumn<int>("antwort");
        QTest::newRow("Nein behaelt") << int(Meldungen::Antwort::Nein);
        QTest::newRow("Ja setzt zurueck") << int(Meldungen::Antwort::Ja);
    }
    void absturzMeldung() {
        QFETCH(int, antwort);
        const bool ja = antwort == int(Meldungen::Antwort::Ja);
        SpeicherFake s;
        s.setzeStartup("abgestuerzt", "vielleicht");
        s.setzeStartup("ersterStart", "Falsch");
        s.setzeStartup("onTop", "Falsch");
        s.setzeStartup("history0", "www.a.b");
        Lauf lauf(s, false, {Meldungen::Antwort(antwort)});
        QVERIFY(lauf.geladen);
        QCOMPARE(lauf.meldungen.gezeigt.size(), 1);
        const auto& box = lauf.meldungen.gezeigt.first();
        QCOMPARE(box.titel, QString("Programm nicht ordnungsgemäß beendet"));
        const QStringList teile = box.text.split("\r\n");
        QCOMPARE(teile.size(), 4);
        QCOMPARE(teile[0], QString("Das Programm wurde nach dem letzten Start nicht ordnungsgemäß "
                                   "beendet. Zur Sicherheit können hier alle Einstellungen "
                                   "zurückgesetzt werden."));
        QVERIFY(teile[1].contains("@"));
        QVERIFY(teile[2].isEmpty());
        QCOMPARE(teile[3], QString("Sollen die Programmeinstellungen jetzt zurückgesetzt werden?"));
        QCOMPARE(box.standard, Meldungen::Antwort::Nein);
        // Yes makes the start a first start.
        QCOMPARE(lauf.v.ersterStart, ja);
        QCOMPARE(lauf.v.onTop, ja);
        QCOMPARE(lauf.f.history().size(), ja ? 0 : 1);
        QCOMPARE(s.startup("abgestuerzt"), QString("vielleicht"));
    }

    void htmlStandardsNichtErlaubt() {
        SpeicherFake s;
        eingebauteStandardsSchreiben(s);
        s.setzeStartup("namestandard", "phpBB");
        s.setzeStartup("allowHTMLStandards", "Falsch");
        Lauf lauf(s);
        QCOMPARE(lauf.v.aktiverStandardName, QString("Standard HTML"));
        QVERIFY(!lauf.f.findChild<QAction*>("linkstandardsmnu")->isVisible());
        QCOMPARE(lauf.v.standardNamen.n(), 2);
    }
};

QTEST_MAIN(TestAblaeufe)
#include "test_ablaeufe.moc"
