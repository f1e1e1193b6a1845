// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenster.h"

#include <QMenu>
#include <QtTest>

// Covers parsing of standard records, the built-in standards, loading them from storage into the
// menu, and choosing a standard.
class TestLinkStandards : public QObject {
    Q_OBJECT

private slots:
    // Fields are split at ";", and "§," stands for a literal ";" inside a field; missing fields
    // come out empty and any field after the third is dropped.
    void datensaetze_data() {
        QTest::addColumn<QString>("datensatz");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("bild");
        QTest::newRow("drei Felder") << "a;b;c"
                                     << "a"
                                     << "b"
                                     << "c";
        QTest::newRow("Maskierung") << "A§,B;x§,y;§,§,"
                                    << "A;B"
                                    << "x;y"
                                    << ";;";
        QTest::newRow("leere Linksyntax") << "n;;[IMG]%URL[/IMG]"
                                          << "n"
                                          << ""
                                          << "[IMG]%URL[/IMG]";
        QTest::newRow("nur Name") << "nur"
                                  << "nur"
                                  << ""
                                  << "";
        QTest::newRow("mehr Felder") << "a;b;c;d"
                                     << "a"
                                     << "b"
                                     << "c";
    }
    void datensaetze() {
        QFETCH(QString, datensatz);
        QFETCH(QString, name);
        QFETCH(QString, link);
        QFETCH(QString, bild);
        const LinkStandard s = standardAusDatensatz(datensatz);
        const LinkStandard erwartet{name, link, bild};
        QCOMPARE(s, erwartet);
        // The round trip is checked only for plain three-field records: escapes are not written
        // back the same way, and a record like "a;b;c;d" loses its fourth field.
        if (!datensatz.contains("§,") && datensatz.count(';') == 2)
            QCOMPARE(datensatzAusStandard(s), datensatz);
    }

    void eingebaute() {
        SpeicherFake s;
        // Slot 0 gets the HTML standard and slot 1 phpBB, each written as name, link syntax and
        // image syntax.
        eingebauteStandardsSchreiben(s);
        const QString html = "Standard HTML;<a href=\"%URL\" target=\"_blank\">%ALTURL</a>;"
                             "<img border=\"0\" src=\"%URL\" alt=\"%ALT\">";
        QCOMPARE(s.startup("namestandards0"), html);
        QCOMPARE(s.startup("namestandards1"), QString("phpBB;[URL]%URL[/URL];[IMG]%URL[/IMG]"));
    }

    void ladenMitLueckenUndMaskierung() {
        Fenster w;
        // The empty slot 1 and the unset slots are skipped, and "§," in slot 3 becomes a ";" in
        // the name.
        w.speicher.setzeStartup("namestandards1", "");
        w.speicher.setzeStartup("namestandards3",
                                "Mein§,Forum;[url=%URL]%ALTURL[/url];[img]%URL[/img]");
        w.speicher.setzeStartup("namestandards5", "Sechs;6;6");
        w.f.standardsAusRegistry();
        QCOMPARE(w.v.standardNamen.eintraege(),
                 QStringList({"Standard HTML", "Mein;Forum", "Sechs"}));
        // The list from menuePunkte starts with "Konfigurieren..." followed by one item per
        // standard, and a star marks the checked one.
        QCOMPARE(w.menuePunkte(),
                 QStringList({"Konfigurieren...", "Standard HTML*", "Mein;Forum", "Sechs"}));
        // Loading again leaves one item per standard.
        w.f.standardsAusRegistry();
        QCOMPARE(w.menuePunkte().size(), 4);
    }

    void ohneGespeicherteStandardsGiltDerErsatz() {
        Fenster w;
        // With nothing stored, the built-in HTML standard is used and nothing is written back to
        // storage.
        w.speicher.werte.clear();
        w.f.standardsAusRegistry();
        QCOMPARE(w.menuePunkte(), QStringList({"Konfigurieren...", "Standard HTML*"}));
        QCOMPARE(w.v.aktiveLinkSyntax, standardHtml().linkSyntax);
        QVERIFY(w.speicher.werte.isEmpty());
    }

    void gemerkterStandard_data() {
        QTest::addColumn<QString>("namestandard");
        QTest::addColumn<QString>("aktiv");
        QTest::newRow("phpBB") << "phpBB"
                               << "phpBB";
        // The stored name must match exactly; the lower-case spelling, an unknown name and an
        // empty name all fall back to Standard HTML.
        QTest::newRow("andere Schreibweise") << "phpbb"
                                             << "Standard HTML";
        QTest::newRow("unbekannt") << "weg"
                                   << "Standard HTML";
        QTest::newRow("leer") << ""
                              << "Standard HTML";
    }
    void gemerkterStandard() {
        QFETCH(QString, namestandard);
        QFETCH(QString, aktiv);
        Fenster w;
        w.speicher.setzeStartup("namestandard", namestandard);
        // The address ends in .png, so the output uses the image syntax, here with an empty alt
        // text.
        w.eingabe()->setEditText("www.a.b/c.png");
        w.f.standardsAusRegistry();
        QCOMPARE(w.v.aktiverStandardName, aktiv);
        QVERIFY(w.menuePunkte().contains(aktiv + "*"));
        // Exactly one menu item carries the star.
        QCOMPARE(w.menuePunkte().filter("*").size(), 1);
        // The output follows the standard loaded.
        const QString bild =
            aktiv == "phpBB" ? QString("[IMG]http://www.a.b/c.png[/IMG]")
                             : QString("<img border=\"0\" src=\"http://www.a.b/c.png\" alt=\"\">");
        QCOMPARE(Fenster::zwischenablage(), bild);
    }

    void standardImMenueWaehlen() {
        Fenster w;
        w.eingabe()->setEditText("www.a.b");
        QCOMPARE(Fenster::zwischenablage(), htmlLink("http://www.a.b", "http://www.a.b"));
        // konfigmnu2 is the phpBB item; triggering it rebuilds the clipboard content in phpBB
        // syntax and stores the choice under "namestandard".
        w.aktion("konfigmnu2")->trigger();
        QCOMPARE(Fenster::zwischenablage(), QString("[URL]http://www.a.b[/URL]"));
        QCOMPARE(w.menuePunkte(), QStringList({"Konfigurieren...", "Standard HTML", "phpBB*"}));
        QCOMPARE(w.speicher.startup("namestandard"), QString("phpBB"));
        // Choosing the checked one again keeps it checked.
        w.aktion("konfigmnu2")->trigger();
        QCOMPARE(w.menuePunkte(), QStringList({"Konfigurieren...", "Standard HTML", "phpBB*"}));
    }

    void menueBaum() {
        Fenster w;
        QStringList punkte;
        // Lists each top-level action as object name and text, flagging hidden ones, so the
        // separator shows as "strichmnu:" with an empty text.
        for (QAction* a : w.f.menu()->actions())
            punkte.append(a->objectName() + ":" + a->text() +
                          (a->isVisible() ? "" : " (unsichtbar)"));
        QCOMPARE(punkte, QStringList({"optionenmnu:&Optionen", "hilfemnu:&Hilfe", "infomnu:&Info",
                                      "linkstandardsmnu:Linkstandards", "strichmnu:",
                                      "watchClipboardmnu:Zwischenablage überwachen (unsichtbar)",
                                      "quitmnu:&Beenden"}));
        QVERIFY(w.aktion("strichmnu")->isSeparator());
    }
};

QTEST_MAIN(TestLinkStandards)
#include "test_linkstandards.moc"
