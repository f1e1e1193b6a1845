// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/codeerzeugen.h"
#include "core/smiley.h"
#include "ersterstart.h"

#include <QtTest>

class TestCodeErzeugen : public QObject {
    Q_OBJECT

private slots:
    void codeErzeugen_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("linkSyntax");
        QTest::addColumn<QString>("bildSyntax");
        QTest::addColumn<bool>("smileys");
        QTest::addColumn<QString>("erwartet");

        // Bracket-tag syntaxes for the rows that use neither HTML form.
        const QString bb1 = "[URL]%URL[/URL]", bb2 = "[IMG]%URL[/IMG]";
        QTest::newRow("www ohne Alt-Text") << "www.a.b"
                                           << "" << htmlLinkSyntax << htmlBildSyntax << true
                                           << htmlLink("http://www.a.b", "http://www.a.b");
        QTest::newRow("www mit Alt-Text") << "www.a.b"
                                          << "Klick!" << htmlLinkSyntax << htmlBildSyntax << true
                                          << htmlLink("http://www.a.b", "Klick!");
        // An alt text of only spaces counts as empty for a link, while an image keeps it as given
        // (next row).
        QTest::newRow("Alt-Text aus Leerzeichen")
            << "www.a.b"
            << "   " << htmlLinkSyntax << htmlBildSyntax << true
            << htmlLink("http://www.a.b", "http://www.a.b");
        QTest::newRow("Bild mit Leerzeichen-Alt") << "http://a/c.gif"
                                                  << "   " << htmlLinkSyntax << htmlBildSyntax
                                                  << true << htmlBild("http://a/c.gif", "   ");
        // The standard endings recognise an uppercase ".JPG" in the address.
        QTest::newRow("JPG gross")
            << "http://a.b/c.JPG"
            << "x" << htmlLinkSyntax << htmlBildSyntax << true << htmlBild("http://a.b/c.JPG", "x");
        // A trailing "$" makes an image of an address without an image ending and is removed from
        // %URL.
        QTest::newRow("$ erzwingt Bild")
            << "http://a.b/c.php$"
            << "" << htmlLinkSyntax << htmlBildSyntax << true << htmlBild("http://a.b/c.php");
        // A trailing "§" makes a link of an image address and is removed from %URL.
        QTest::newRow("§ erzwingt Link") << "http://a.b/c.gif§"
                                         << "" << htmlLinkSyntax << htmlBildSyntax << true
                                         << htmlLink("http://a.b/c.gif", "http://a.b/c.gif");
        // %ORIGURL keeps the input as typed, "§" included.
        QTest::newRow("§ mit ORIGURL")
            << "http://a.b/c.gif§"
            << ""
            << "%ORIGURL" << htmlBildSyntax << true << "http://a.b/c.gif§";
        QTest::newRow("ungueltig") << "a.b"
                                   << "" << htmlLinkSyntax << htmlBildSyntax << true << "";
        QTest::newRow("phpBB Bild")
            << "www.a.b/c.png"
            << "" << bb1 << bb2 << true << "[IMG]http://www.a.b/c.png[/IMG]";
        // The link syntax has no %ALT, so the alt text has no effect.
        QTest::newRow("phpBB Link") << "www.a.b"
                                    << "egal" << bb1 << bb2 << true << "[URL]http://www.a.b[/URL]";
        // With an empty alt text, %ALTORIGURL falls back to the input as typed and %ALT stays
        // empty.
        QTest::newRow("alle Platzhalter, Alt leer")
            << "www.a.b"
            << ""
            << "%ALTORIGURL|%ORIGURL|%URL|%ALT" << htmlBildSyntax << true
            << "www.a.b|www.a.b|http://www.a.b|";
        // "T|T|..." shows that %ALTURL and %ALTORIGURL are replaced before %ALT; otherwise %ALTURL
        // would become "TURL".
        QTest::newRow("alle Platzhalter, mit Alt")
            << "www.a.b"
            << "T"
            << "%ALTURL|%ALTORIGURL|%ORIGURL|%URL|%ALT" << htmlBildSyntax << true
            << "T|T|www.a.b|http://www.a.b|T";
        // The alt text "%URL", inserted for %ALTURL, is filled again with the address.
        QTest::newRow("Alt-Text enthaelt Platzhalter")
            << "www.a.b"
            << "%URL"
            << "%ALTURL" << htmlBildSyntax << true << "http://www.a.b";
        // A smiley ignores the alt text and becomes an image under smileyBasis.
        QTest::newRow("Smiley") << ":)"
                                << "egal" << htmlLinkSyntax << htmlBildSyntax << true
                                << htmlBild(smileyBasis + "smile.gif");
        QTest::newRow("Smiley ;-)")
            << ";-)"
            << "" << htmlLinkSyntax << htmlBildSyntax << true << htmlBild(smileyBasis + "wink.gif");
        QTest::newRow("Smileys aus") << ":)"
                                     << "" << htmlLinkSyntax << htmlBildSyntax << false << "";
        // "§" forces the input through even with smileys off, so %URL gives ":)" itself.
        QTest::newRow("Smileys aus, erzwungen") << ":)§"
                                                << ""
                                                << "%URL" << htmlBildSyntax << false << ":)";
        // An empty image syntax yields empty output for an image and for a smiley alike.
        QTest::newRow("leere Bildsyntax, Bild") << "http://a/b.gif"
                                                << "" << htmlLinkSyntax << "" << true << "";
        QTest::newRow("leere Bildsyntax, Smiley") << ":)"
                                                  << "" << htmlLinkSyntax << "" << true << "";
        // An e-mail address becomes a "mailto:" address.
        QTest::newRow("E-Mail") << "user@example.com"
                                << ""
                                << "%URL" << htmlBildSyntax << true << "mailto:user@example.com";
        QTest::newRow("leer") << ""
                              << "x" << htmlLinkSyntax << htmlBildSyntax << true << "";
        // No line break of the input reaches the markup, a smiley's neither;
        // the link text keeps its own.
        QTest::newRow("Zeilenumbruch in Adresse")
            << "www.umbro\nchen.example"
            << "" << htmlLinkSyntax << htmlBildSyntax << true << "";
        // A line break makes even a smiley give no output.
        QTest::newRow("Zeilenumbruch in Smiley")
            << ":rolle\neye:"
            << "" << htmlLinkSyntax << htmlBildSyntax << true << "";
        QTest::newRow("Zeilenumbruch im Alt-Text")
            << "www.a.b"
            << "zwei\nZeilen" << htmlLinkSyntax << htmlBildSyntax << true
            << htmlLink("http://www.a.b", "zwei\nZeilen");
    }
    void codeErzeugen() {
        QFETCH(QString, eingabe);
        QFETCH(QString, alt);
        QFETCH(QString, linkSyntax);
        QFETCH(QString, bildSyntax);
        QFETCH(bool, smileys);
        QFETCH(QString, erwartet);

        // Only the syntaxes and the smiley switch are changed; every other rule is the standard
        // one.
        Erzeugungsregeln r = standardRegeln();
        r.aktiveLinkSyntax = linkSyntax;
        r.aktiveBildSyntax = bildSyntax;
        r.smileysaktiviert = smileys;
        QCOMPARE(::codeErzeugen(eingabe, alt, r), erwartet);
    }

    void grossgeschriebeneEndungPasstNie() {
        Erzeugungsregeln r = standardRegeln();
        // An ending listed in capitals never matches, even an address ending in the same capitals.
        r.bildendungenListe = zerlegt(".JPG", false);
        QCOMPARE(::codeErzeugen("http://a/b.JPG", "", r),
                 htmlLink("http://a/b.JPG", "http://a/b.JPG"));
    }

    // Placeholders inside inserted text are filled again; markup that would grow
    // past the limit is no markup at all instead of hundreds of megabytes.
    void riesigeErgebnisseWerdenAbgelehnt() {
        Erzeugungsregeln r = standardRegeln();
        const QString adresse = "http://" + QString(32767 - 7, 'a');
        QCOMPARE(
            ::codeErzeugen(adresse, QString(), r).size(),
            QString(htmlLinkSyntax).replace("%URL", adresse).replace("%ALTURL", adresse).size());
        // 8191 copies of %URL in the alt text, each refilled with the 32767-character address,
        // would grow to about 268 million characters, so the result is empty.
        QCOMPARE(::codeErzeugen(adresse, QString("%URL").repeated(8191), r), QString());
        // Copies of %URL inside the address itself are refilled too, and the growth is refused the
        // same way.
        QCOMPARE(::codeErzeugen("http://%URL" + QString("%URL").repeated(8000), QString(), r),
                 QString());
        r.aktiveLinkSyntax = QString("%URL").repeated(8191);
        QCOMPARE(::codeErzeugen(adresse, QString(), r), QString());
        QCOMPARE(::codeErzeugen("www.a.b", QString(), r).size(), 8191 * 14);
        // A smiley's address of a 32767-character base, put in 8191 times, is refused in the same
        // way.
        QCOMPARE(smileyErzeugen(":)", QString("%URL").repeated(8191), QString(32767, 'b'), ".gif"),
                 QString());
    }

    void ersetzenBegrenzt() {
        QString text = "a%Ub";
        // "a%Ub" becomes "axyzb", 5 characters, which just fits a limit of 5.
        QVERIFY(::ersetzenBegrenzt(text, "%U", "xyz", 5));
        QCOMPARE(text, QString("axyzb"));
        // Replacing "x" with "12" would make 6 characters, so the call fails and the text stays as
        // it was.
        QVERIFY(!::ersetzenBegrenzt(text, "x", "12", 5));
        QCOMPARE(text, QString("axyzb"));
        // With no occurrence there is nothing to grow, so even a long replacement succeeds and
        // leaves the text alone.
        QVERIFY(::ersetzenBegrenzt(text, "nicht da", "0123456789", 5));
        QCOMPARE(text, QString("axyzb"));
    }

    // ersetzen takes overlapping occurrences as one hit, so the limit must count
    // them so too: "aaaaa" loses "aa" twice (not four times) and keeps "a", and
    // "aaa" becomes "bbbb" + "a", five characters (not seven).
    void ersetzenBegrenztZaehltUeberlappendeTrefferEinmal() {
        QString text = "aaaaa";
        // The result "a" has one character, more than a limit of 0, so the text stays unchanged.
        QVERIFY(!::ersetzenBegrenzt(text, "aa", "", 0));
        QCOMPARE(text, QString("aaaaa"));
        QVERIFY(::ersetzenBegrenzt(text, "aa", "", 1));
        QCOMPARE(text, QString("a"));

        QString wachsend = "aaa";
        QVERIFY(::ersetzenBegrenzt(wachsend, "aa", "bbbb", 5));
        QCOMPARE(wachsend, QString("bbbba"));
    }

    void smiley_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("adresse");

        QTest::newRow(":)") << ":)" << smileyBasis + "smile.gif";
        QTest::newRow(":-)") << ":-)" << smileyBasis + "smile.gif";
        QTest::newRow(":(") << ":(" << smileyBasis + "sad.gif";
        QTest::newRow(":-(") << ":-(" << smileyBasis + "sad.gif";
        QTest::newRow(";)") << ";)" << smileyBasis + "wink.gif";
        QTest::newRow(":o") << ":o" << smileyBasis + "surprised.gif";
        QTest::newRow(":-o") << ":-o" << smileyBasis + "surprised.gif";
        QTest::newRow(":P") << ":P" << smileyBasis + "razz.gif";
        QTest::newRow(":-P") << ":-P" << smileyBasis + "razz.gif";
        QTest::newRow(":p") << ":p" << smileyBasis + "razz.gif";
        QTest::newRow(":-p") << ":-p" << smileyBasis + "razz.gif";
        QTest::newRow(":?") << ":?" << smileyBasis + "confused.gif";
        QTest::newRow(":-?") << ":-?" << smileyBasis + "confused.gif";
        QTest::newRow(":?:") << ":?:" << smileyBasis + "question.gif";
        QTest::newRow(":!:") << ":!:" << smileyBasis + "exclamation.gif";
        // Only a lowercase "o" means surprised; ":O" is treated as a free name.
        QTest::newRow(":O ist frei") << ":O" << smileyBasis + "O.gif";
        // The colons around a free name are removed and ".gif" is added.
        QTest::newRow("freier Name") << ":rolleye:" << smileyBasis + "rolleye.gif";
        // A quoted name is used as it stands, without an added ending.
        QTest::newRow("in Anfuehrung") << ":\"cool.png\"" << smileyBasis + "cool.png";
        QTest::newRow("in Anfuehrung mit Leerzeichen") << ": \"a b\" :" << smileyBasis + "a b";
        // A single quotation mark is kept, with the spaces around it and without an ending.
        QTest::newRow("einzelnes Anfuehrungszeichen") << ": \" " << smileyBasis + " \" ";
        // A lone colon leaves an empty name, so only the ending remains.
        QTest::newRow("nur Doppelpunkt") << ":" << smileyBasis + ".gif";
        // A leading semicolon is kept when no known smiley matches.
        QTest::newRow("Semikolon bleibt") << ";abc" << smileyBasis + ";abc.gif";
        QTest::newRow("Leerzeichen bleibt") << ": x:" << smileyBasis + " x.gif";
    }
    void smiley() {
        QFETCH(QString, eingabe);
        QFETCH(QString, adresse);
        // Every row uses the HTML image syntax with ".gif" as the ending.
        QCOMPARE(smileyErzeugen(eingabe, htmlBildSyntax, smileyBasis, ".gif"), htmlBild(adresse));
    }

    void smileyEntferntAltPlatzhalter() {
        // A smiley fills only %URL; all alt and original placeholders become empty.
        QCOMPARE(smileyErzeugen(":)", "%ALTORIGURL|%ORIGURL|%ALTURL|%ALT|%URL", "B/", ".x"),
                 QString("||||B/smile.x"));
        QCOMPARE(smileyErzeugen(";)", "[IMG]%URL[/IMG]", "B/", ".gif"),
                 QString("[IMG]B/wink.gif[/IMG]"));
        // A syntax without %URL still yields its text, with %ALT removed.
        QCOMPARE(smileyErzeugen(":)", "<%ALT> ohne Adresse", "B/", ".gif"),
                 QString("<> ohne Adresse"));
        // A syntax of only %ALT leaves nothing, so the result is empty.
        QCOMPARE(smileyErzeugen(":x:", "%ALT", "B/", ".gif"), QString());
    }
};

// QTEST_GUILESS_MAIN runs all slots of this class without a GUI application.
QTEST_GUILESS_MAIN(TestCodeErzeugen)
#include "test_codeerzeugen.moc"
