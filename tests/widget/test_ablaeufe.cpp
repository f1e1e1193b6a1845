// SPDX-License-Identifier: GPL-3.0-or-later
#include "ablaeufe/ablaeufe.h"
#include "ablaeufe/systemanbindung.h"
#include "fenster.h"
#include "platform/dienste.h"

#include <QtTest>

namespace {
// A fresh program run on the given store: window, variables and sequences.
struct Lauf {
    // The fakes come first because members are built in declaration order, and dienste, f,
    // anbindung and a each take references to members declared above them.
    MeldungenFake meldungen;
    FensterverwaltungFake wm;
    HotkeyFake hotkey;
    InstanzFake instanz;
    ZwischenablageFake ablage;
    Dienste dienste;
    // Starts from standardVariablen(); values from the store appear in it only after
    // programmStarten() below has run.
    GlobaleVariablen v = standardVariablen();
    Form1 f;
    Systemanbindung anbindung;
    Ablaeufe a;
    bool geladen = false;
    // andereInstanz makes the instance fake report a running instance, antworten lists the
    // message-box answers in order, and meldungFrei says whether this instance is granted the
    // right to show the second-instance message.
    explicit Lauf(SpeicherFake& s, bool andereInstanz = false,
                  QList<Meldungen::Antwort> antworten = {}, bool meldungFrei = true)
        : dienste{s, meldungen, wm, hotkey, instanz, ablage}, f(v, dienste),
          anbindung(f, v, dienste), a(f, anbindung, v, dienste) {
        // These are set before programmStarten(), because the start consults the fakes as it runs.
        instanz.andere = andereInstanz;
        instanz.meldungFrei = meldungFrei;
        meldungen.antworten = antworten;
        // Holds false when the start ends early, as for a second or third instance, whose window
        // then stays hidden.
        geladen = a.programmStarten();
    }
};
} // namespace

class TestAblaeufe : public QObject {
    Q_OBJECT

private slots:
    void ersterStartSchreibtStandardwerte() {
        SpeicherFake s;
        Lauf lauf(s);
        // An empty store is a first start: defaults are written, and the window title carries the
        // version.
        QCOMPARE(lauf.f.windowTitle(), QString("Tarvo Linkgenerator 2.1"));
        QCOMPARE(s.startup("alttext1"), QString("[leer]"));
        QCOMPARE(s.startup("alttext2"), QString("Klick!"));
        QCOMPARE(s.startup("alttext3"), QString("hier"));
        // A stored standard is a set of ;-separated fields that starts with its name.
        QVERIFY(s.startup("namestandards1").startsWith("phpBB;"));
        // The crash marker is set for the run; an orderly exit empties it again.
        QCOMPARE(s.startup("abgestuerzt"), QString("vielleicht"));
        QCOMPARE(s.startup("zweiInstanzen"), QString("Falsch"));
        // Stays 0 because no other instance was reported.
        QCOMPARE(lauf.instanz.meldungGefragt, 0); // the first instance asks nobody
        // A first start deletes this section of the store.
        QVERIFY(s.geloeschteAbschnitte.contains("RARudiverirerev/Startup"));
        // The defaults go to disk together; the crash marker at once, alone.
        QCOMPARE(s.stapel.size(), 1);
        // The single batch holds five writes, one of them alttext3, while the crash marker went
        // alone, outside every batch.
        QCOMPARE(s.stapel.first().size(), 5);
        QVERIFY(s.stapel.first().contains("alttext3=hier"));
        QVERIFY(s.einzeln.contains("abgestuerzt=vielleicht"));
        QVERIFY(!s.stapel.first().join(u'|').contains("abgestuerzt"));
        // A first start fills 4 image endings and 5 address beginnings.
        QCOMPARE(lauf.v.bildendungenListe.n(), 4);
        QCOMPARE(lauf.v.urlanfaengeListe.n(), 5);
        // With nothing typed yet, the ready indicator shows Ungültiger URL.
        QCOMPARE(lauf.f.findChild<QLineEdit*>("readyind")->text(), QString("Ungültiger URL"));
        QVERIFY(lauf.f.isVisible());
    }

    void kein_ersterStart_keineListen() {
        SpeicherFake s;
        // A stored ersterStart of Falsch skips the first-start defaults: no image endings, only 3
        // address beginnings, no alt-text keys, and this section is not deleted.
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
            // The logs are cleared so that only what closing writes is left to check.
            s.schreibvorgaenge.clear();
            s.stapel.clear();
            s.einzeln.clear();
            // close() runs the exit handling, so a second explicit call returns false because the
            // handling has already run.
            QVERIFY(lauf.f.close());
            QVERIFY(!lauf.f.schliessenBehandlungAusfuehren()); // once only
        }
        // One replacement of the file, the crash marker in it.
        QCOMPARE(s.stapel.size(), 1);
        // Every exit write went into the one batch and none went alone, the crash marker included,
        // now with an empty value.
        QCOMPARE(s.stapel.first(), s.schreibvorgaenge);
        QVERIFY(s.einzeln.isEmpty());
        QVERIFY(s.stapel.first().contains("abgestuerzt="));
        QCOMPARE(s.startup("history0"), QString("www.3.de"));
        QCOMPARE(s.startup("history2"), QString("www.1.de"));
        QCOMPARE(s.startup("history3"), QString());
        QCOMPARE(s.startup("abgestuerzt"), QString());
        QCOMPARE(s.startup("ersterStart"), QString("Falsch"));
        QCOMPARE(s.startup("onTop"), QString("Falsch"));
        // No standard was chosen, so Standard HTML is stored as the active one.
        QCOMPARE(s.startup("namestandard"), QString("Standard HTML"));
        // Every key is written exactly once, in the written spelling.
        QStringList geschrieben;
        // section('=', 0, 0) keeps the key before the first '=', so "altx=40" gives "altx".
        for (const QString& w : s.schreibvorgaenge)
            geschrieben.append(w.section('=', 0, 0));
        // The list writes ersterstart while the check above reads ersterStart, so both pass only
        // if key lookup ignores case. No key appears twice, and history4 is written although only
        // three entries exist.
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

        // Blanking history1 leaves a gap; the next run drops the empty entry and keeps the rest in
        // order.
        s.setzeStartup("history1", "");
        Lauf zweiter(s);
        QCOMPARE(zweiter.f.history(), QStringList({"www.3.de", "www.1.de"}));
        QCOMPARE(zweiter.f.altTextText(), QString("Mein Text"));
        QCOMPARE(zweiter.v.captionmodus, 2);
        QVERIFY(!zweiter.v.onTop);
        // The second run is no first start, yet it keeps the 4 image endings the first run stored.
        QVERIFY(!zweiter.v.ersterStart);
        QCOMPARE(zweiter.v.bildendungenListe.n(), 4);
    }

    void altTextWirdBeimBeendenGeloescht() {
        SpeicherFake s;
        Lauf lauf(s);
        // With altTextloeschen set, closing stores an empty alt text whatever the field shows.
        lauf.v.altTextloeschen = true;
        lauf.f.altTextSetzen("weg");
        lauf.f.close();
        QCOMPARE(s.startup("altText"), QString());
    }

    // A reset asked for by a second instance makes the start a first start,
    // as the crash box's Yes does: standards, image endings, address beginnings
    // and alt-text defaults are those of a first start, in this run and the next.
    void verlangterResetMachtErstenStart() {
        // The store is no first start; it holds a custom standard, custom lists, a history and
        // onTop, plus the reset that a second instance asked for.
        SpeicherFake s;
        s.setzeStartup("ersterStart", "Falsch");
        s.setzeStartup("einstellungenResetten", "Wahr");
        s.setzeStartup("namestandards0", "Eigen;[a]%URL[/a];");
        s.setzeStartup("namestandard", "Eigen");
        s.setzeStartup("urlanfaenge", "news:");
        s.setzeStartup("bildendungen", ".bmp");
        s.setzeStartup("history0", "www.x.de");
        s.setzeStartup("onTop", "Falsch");
        s.setzeStartup("alttext1", "Eigen");
        {
            Lauf lauf(s);
            // A requested reset shows no message box.
            QVERIFY(lauf.meldungen.gezeigt.isEmpty());
            QVERIFY(lauf.v.ersterStart);
            // The custom standard Eigen is gone: only the two built-ins remain, with Standard HTML
            // active.
            QCOMPARE(lauf.v.standardNamen.eintraege(), QStringList({"Standard HTML", "phpBB"}));
            QCOMPARE(lauf.v.aktiverStandardName, QString("Standard HTML"));
            QCOMPARE(lauf.v.urlanfaengeListe.n(), 5);
            QCOMPARE(lauf.v.bildendungenListe.n(), 4);
            QVERIFY(lauf.f.history().isEmpty());
            QVERIFY(lauf.v.onTop);
            // The reset request is consumed, and this run carries the crash marker like any other.
            QCOMPARE(s.startup("einstellungenResetten"), QString());
            QCOMPARE(s.startup("abgestuerzt"), QString("vielleicht"));
            QCOMPARE(s.startup("alttext1"), QString("[leer]"));
            // The reset deletes this section besides the one a plain first start deletes.
            QVERIFY(s.geloeschteAbschnitte.contains("TarvoLinkGenerator/Startup"));
            QVERIFY(s.geloeschteAbschnitte.contains("RARudiverirerev/Startup"));
            lauf.f.close();
        }
        // The next run reads the reset values back as a normal start: two standards, 4 endings, 5
        // beginnings and the 3 alt-text defaults in the list.
        Lauf naechster(s);
        QVERIFY(!naechster.v.ersterStart);
        QCOMPARE(naechster.v.standardNamen.n(), 2);
        QCOMPARE(naechster.v.bildendungenListe.n(), 4);
        QCOMPARE(naechster.v.urlanfaengeListe.n(), 5);
        QCOMPARE(naechster.f.findChild<Listenfeld*>("altText")->count(), 3);
    }

    void zweiteInstanz_data() {
        // antwort is the user's answer to the box, and zuruecksetzen is the einstellungenResetten
        // value it must leave: empty after Nein, Wahr after Ja.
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
        // Reported as a second instance, with the one answer the box will get.
        Lauf zweite(s, true, {Meldungen::Antwort(antwort)});
        QVERIFY(!zweite.geladen);
        QVERIFY(!zweite.f.isVisible());
        QCOMPARE(zweite.meldungen.gezeigt.size(), 1);
        const auto& box = zweite.meldungen.gezeigt.first();
        QCOMPARE(box.titel, QString("Fehler"));
        QCOMPARE(box.text, QString("Tarvo Linkgenerator ist bereits aktiv.\r\nSollen die "
                                   "Einstellungen für den nächsten Start zurückgesetzt werden?"));
        QCOMPARE(box.symbol, Meldungen::Symbol::Ausruf);
        // Nein is the default button of the box.
        QCOMPARE(box.standard, Meldungen::Antwort::Nein);
        QCOMPARE(s.startup("einstellungenResetten"), zuruecksetzen);
        // zweiInstanzen is back at Falsch once the box has been answered.
        QCOMPARE(s.startup("zweiInstanzen"), QString("Falsch"));
        QCOMPARE(zweite.instanz.meldungGefragt, 1);
        // Only the instance keys were written.
        QCOMPARE(s.schreibvorgaenge.size(), zuruecksetzen.isEmpty() ? 2 : 3);
        QCOMPARE(s.startup("onTop"), QString("Falsch"));
    }

    void dritteInstanzEndetStill() {
        SpeicherFake s;
        // zweiInstanzen at Wahr means another instance is already showing the box, so this one
        // ends without a box or a write.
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
        // The key says Falsch, but with meldungFrei false the one request for the right to ask is
        // refused, so this instance ends silently and writes nothing.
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
        // Each row gives one answer to the crash box; ja is true for the Yes row.
        const bool ja = antwort == int(Meldungen::Antwort::Ja);
        SpeicherFake s;
        // The crash marker left from an unfinished run brings up the box, and the other keys hold
        // values that a reset would change.
        s.setzeStartup("abgestuerzt", "vielleicht");
        s.setzeStartup("ersterStart", "Falsch");
        s.setzeStartup("onTop", "Falsch");
        s.setzeStartup("history0", "www.a.b");
        Lauf lauf(s, false, {Meldungen::Antwort(antwort)});
        QVERIFY(lauf.geladen);
        QCOMPARE(lauf.meldungen.gezeigt.size(), 1);
        const auto& box = lauf.meldungen.gezeigt.first();
        QCOMPARE(box.titel, QString("Programm nicht ordnungsgemäß beendet"));
        // The text has four CRLF-separated lines: the explanation, a line containing @, an empty
        // line and the question.
        const QStringList teile = box.text.split("\r\n");
        QCOMPARE(teile.size(), 4);
        QCOMPARE(teile[0], QString("Das Programm wurde nach dem letzten Start nicht ordnungsgemäß "
                                   "beendet. Zur Sicherheit können hier alle Einstellungen "
                                   "zurückgesetzt werden."));
        QVERIFY(teile[1].contains("@"));
        QVERIFY(teile[2].isEmpty());
        QCOMPARE(teile[3], QString("Sollen die Programmeinstellungen jetzt zurückgesetzt werden?"));
        // Nein is the default button here too.
        QCOMPARE(box.standard, Meldungen::Antwort::Nein);
        // Yes makes the start a first start.
        QCOMPARE(lauf.v.ersterStart, ja);
        QCOMPARE(lauf.v.onTop, ja);
        QCOMPARE(lauf.f.history().size(), ja ? 0 : 1);
        // Either way the marker is set again for this run.
        QCOMPARE(s.startup("abgestuerzt"), QString("vielleicht"));
    }

    // A signal or the session manager ends the run: the window closes in
    // order and the exit save runs once, whatever comes after.
    void geordnetBeendenSichertEinmal() {
        SpeicherFake s;
        Lauf lauf(s);
        lauf.f.eingabeTextSetzen("www.signal.de");
        QTest::keyClick(lauf.f.findChild<Listenfeld*>("eingabe"), Qt::Key_Return);
        // Cleared so that the exit batch is the only one counted.
        s.stapel.clear();
        lauf.a.geordnetBeenden();
        QVERIFY(!lauf.f.isVisible());
        QVERIFY(lauf.f.schliessenBehandlungGelaufen());
        QCOMPARE(s.stapel.size(), 1);
        QCOMPARE(s.startup("history0"), QString("www.signal.de"));
        QCOMPARE(s.startup("abgestuerzt"), QString());
        // Later endings of any kind add no batch, because the exit save has already run.
        lauf.a.geordnetBeenden();
        lauf.a.sitzungSichern();
        lauf.a.notSichern();
        QCOMPARE(s.stapel.size(), 1);
    }

    // The X server is gone: what the exit save writes is written from memory,
    // without a single call to the window system, once.
    void notSichernOhneFensteraufrufe() {
        SpeicherFake s;
        Lauf lauf(s);
        lauf.f.eingabeTextSetzen("www.weg.de");
        QTest::keyClick(lauf.f.findChild<Listenfeld*>("eingabe"), Qt::Key_Return);
        lauf.f.altTextSetzen("Text");
        lauf.f.move(40, 50);
        // The corner is read before the save, because notSichern must store exactly this position.
        const QPoint ecke = lauf.f.letztePosition();
        // Snapshots of the window-manager and hotkey fake logs; unchanged logs afterwards show
        // that no window-system call was made.
        const QStringList wmVorher = lauf.wm.aufrufe;
        const QStringList hotkeyVorher = lauf.hotkey.protokoll;
        s.stapel.clear();
        lauf.a.notSichern();
        QCOMPARE(lauf.wm.aufrufe, wmVorher);
        QCOMPARE(lauf.hotkey.protokoll, hotkeyVorher);
        // The window stays shown, and only the data is written.
        QVERIFY(lauf.f.isVisible());
        QCOMPARE(s.stapel.size(), 1);
        QCOMPARE(s.startup("history0"), QString("www.weg.de"));
        QCOMPARE(s.startup("altText"), QString("Text"));
        QCOMPARE(s.startup("abgestuerzt"), QString());
        QCOMPARE(s.startup("ersterStart"), QString("Falsch"));
        QCOMPARE(s.startup("altx"), QString::number(ecke.x()));
        QCOMPARE(s.startup("alty"), QString::number(ecke.y()));
        // A second emergency save writes nothing more.
        lauf.a.notSichern();
        QCOMPARE(s.stapel.size(), 1);
    }

    void notSichern_nichtVorDemStartUndNichtNachDerBereinigung() {
        SpeicherFake s;
        s.setzeStartup("onTop", "Falsch");
        {
            // A second instance never saves anything.
            Lauf zweite(s, true, {Meldungen::Antwort::Nein});
            // Cleared after the second instance's own start-up writes, so the save paths that
            // follow must add none.
            s.schreibvorgaenge.clear();
            zweite.a.notSichern();
            zweite.a.geordnetBeenden();
            QVERIFY(s.schreibvorgaenge.isEmpty());
        }
        Lauf lauf(s);
        // After ohneSichernBeenden(), every save path that follows stays silent.
        lauf.a.ohneSichernBeenden();
        s.schreibvorgaenge.clear();
        lauf.a.notSichern();
        lauf.a.sitzungSichern();
        lauf.a.geordnetBeenden();
        QVERIFY(s.schreibvorgaenge.isEmpty());
    }

    // The session manager asks for the data: written, the program goes on.
    void sitzungSichernLaesstDasProgrammLaufen() {
        SpeicherFake s;
        Lauf lauf(s);
        // altTextloeschen is set so that the saved alt text is empty while the field keeps its
        // text.
        lauf.v.altTextloeschen = true;
        lauf.f.eingabeTextSetzen("www.sitzung.de");
        QTest::keyClick(lauf.f.findChild<Listenfeld*>("eingabe"), Qt::Key_Return);
        lauf.f.altTextSetzen("bleibt");
        s.stapel.clear();
        lauf.a.sitzungSichern();
        // One batch is written, and the window, the hotkey grab and the exit handling are left
        // untouched.
        QCOMPARE(s.stapel.size(), 1);
        QCOMPARE(s.startup("history0"), QString("www.sitzung.de"));
        QCOMPARE(s.startup("altText"), QString());
        QCOMPARE(s.startup("abgestuerzt"), QString());
        QCOMPARE(lauf.f.altTextText(), QString("bleibt"));
        QVERIFY(lauf.f.isVisible());
        QVERIFY(lauf.hotkey.gegriffen);
        QVERIFY(!lauf.f.schliessenBehandlungGelaufen());
        // A real close afterwards writes the second batch and releases the hotkey.
        lauf.f.close();
        QCOMPARE(s.stapel.size(), 2);
        QVERIFY(!lauf.hotkey.gegriffen);
    }

    // A settings file that cannot be written: the user is told with the file
    // and the reason (the store tells it once per run); never while the
    // program is ending by a signal or without X.
    void schreibfehlerGemeldet() {
        SpeicherFake s;
        // The single answer Ok is meant for the error box.
        Lauf lauf(s, false, {Meldungen::Antwort::Ok});
        // The box must quote the file and the reason, each on a CRLF-bounded line of its own.
        lauf.a.schreibfehlerMelden("/home/x/.config/T/T.conf", "Kein Platz");
        QCOMPARE(lauf.meldungen.gezeigt.size(), 1);
        const auto& box = lauf.meldungen.gezeigt.first();
        QCOMPARE(box.titel, QString("Einstellungen"));
        QCOMPARE(box.symbol, Meldungen::Symbol::Ausruf);
        // The box offers only an OK button.
        QCOMPARE(box.knoepfe, Meldungen::Knoepfe::Ok);
        QVERIFY(box.text.startsWith("Die Einstellungen können nicht gespeichert werden."));
        QVERIFY(box.text.contains("\r\nDatei: /home/x/.config/T/T.conf\r\n"));
        QVERIFY(box.text.contains("\r\nGrund: Kein Platz\r\n"));

        SpeicherFake s2;
        Lauf endend(s2);
        // After geordnetBeenden() or notSichern(), the same error shows no box.
        endend.a.geordnetBeenden();
        endend.a.schreibfehlerMelden("/a", "b");
        SpeicherFake s3;
        Lauf ohneX(s3);
        ohneX.a.notSichern();
        ohneX.a.schreibfehlerMelden("/a", "b");
        QVERIFY(endend.meldungen.gezeigt.isEmpty());
        QVERIFY(ohneX.meldungen.gezeigt.isEmpty());
    }

    void htmlStandardsNichtErlaubt() {
        SpeicherFake s;
        // Stores the built-in standards, then makes phpBB active while HTML standards are not
        // allowed.
        eingebauteStandardsSchreiben(s);
        s.setzeStartup("namestandard", "phpBB");
        s.setzeStartup("allowHTMLStandards", "Falsch");
        Lauf lauf(s);
        // The stored phpBB is overridden by Standard HTML, and the link standards menu is hidden.
        QCOMPARE(lauf.v.aktiverStandardName, QString("Standard HTML"));
        QVERIFY(!lauf.f.findChild<QAction*>("linkstandardsmnu")->isVisible());
        QCOMPARE(lauf.v.standardNamen.n(), 2);
    }
};

// QTEST_MAIN builds a QApplication, which the widgets of Form1 need.
QTEST_MAIN(TestAblaeufe)
#include "test_ablaeufe.moc"
