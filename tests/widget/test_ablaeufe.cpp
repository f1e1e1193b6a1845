#include "fenster.h"
#include "settings/ablaeufe.h"

#include <QtTest>

namespace {
// A fresh program run on the given store: window, variables and sequences.
struct Lauf {
    MeldungenFake meldungen;
    FensterverwaltungFake wm;
    HotkeyFake hotkey;
    Dienste dienste;
    GlobaleVariablen v;
    Form1 f;
    Ablaeufe a;
    explicit Lauf(SpeicherFake& s) : dienste{s, meldungen, wm, hotkey}, f(v, dienste), a(f, v, s) {
        a.formLoad();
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
