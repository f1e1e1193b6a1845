// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/normieren.h"

#include <QtTest>

namespace {
Erkennungsregeln regeln(bool email, bool link, const QString& urlanfaenge = "mailto:;ed2k://") {
    return Erkennungsregeln{email, link, zerlegt("http://;https://;ftp://;" + urlanfaenge, false)};
}
} // namespace

class TestNormieren : public QObject {
    Q_OBJECT

private slots:
    void normieren_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("email");
        QTest::addColumn<bool>("link");
        QTest::addColumn<QString>("urlanfaenge");
        QTest::addColumn<QString>("erwartet");

        // std is the default list of extra prefixes; rows that pass something else test what
        // happens once mailto: is no longer allowed.
        const QString std = "mailto:;ed2k://";
        QTest::newRow("www") << "www.a.b" << true << true << std << "http://www.a.b";
        QTest::newRow("WWW behaelt Schreibweise")
            << "WWW.A.B" << true << true << std << "http://WWW.A.B";
        QTest::newRow("www ohne Punkt") << "wwwx" << true << true << std << "http://wwwx";
        QTest::newRow("ww. Tippfehler") << "ww.a.b" << true << true << std << "http://www.a.b";
        QTest::newRow("http") << "http://a.b" << true << true << std << "http://a.b";
        QTest::newRow("HTTPS") << "HTTPS://a.b" << true << true << std << "HTTPS://a.b";
        QTest::newRow("ftp") << "ftp://a.b" << true << true << std << "ftp://a.b";
        QTest::newRow("ed2k") << "ed2k://x" << true << true << std << "ed2k://x";
        QTest::newRow("unbekannt") << "a.b" << true << true << std << "";
        // A trailing § or $ forces the text through as a link without its marker.
        QTest::newRow("erzwungen §") << "a.b§" << true << true << std << "a.b";
        QTest::newRow("erzwungen $") << "a.gif$" << true << true << std << "a.gif";
        // A trailing § is dropped before a trailing $ is looked at, so "a$§" loses both markers
        // while "a§$" keeps its §.
        QTest::newRow("$ dann §") << "a$§" << true << true << std << "a";
        QTest::newRow("§ dann $") << "a§$" << true << true << std << "a§";
        QTest::newRow("www und §") << "www.a.b§" << true << true << std << "http://www.a.b";
        QTest::newRow("nur §") << "§" << true << true << std << "";
        QTest::newRow("führende Leerzeichen zaehlen") << " www.a.b" << true << true << std << "";
        QTest::newRow("E-Mail") << "user@example.com" << true << true << std
                                << "mailto:user@example.com";
        QTest::newRow("E-Mail getrimmt")
            << "  user@example.com " << true << true << std << "mailto:user@example.com";
        // Rows that must give no address: a one-letter ending after the last dot, @ at the start,
        // two @, a dot right after @, a space or a slash before the address.
        QTest::newRow("ein Zeichen nach Punkt") << "a@b.z" << true << true << std << "";
        QTest::newRow("@ zuerst") << "@b.zz" << true << true << std << "";
        QTest::newRow("zwei @") << "a@user@example.com" << true << true << std << "";
        QTest::newRow("Punkt direkt nach @") << "a@.zz" << true << true << std << "";
        QTest::newRow("Leerzeichen") << "a user@example.com" << true << true << std << "";
        QTest::newRow("Schraegstrich") << "a/user@example.com" << true << true << std << "";
        // A single @ at the very start is passed over, and the second @ is then taken as the
        // address's @.
        QTest::newRow("@ an erster Stelle wird uebergangen")
            << "@a@b.zz" << true << true << std << "mailto:@a@b.zz";
        QTest::newRow("mailto: bleibt")
            << "mailto:user@example.com" << true << true << std << "mailto:user@example.com";
        // mailto: is only kept while it is one of the allowed prefixes.
        QTest::newRow("mailto: nicht erlaubt")
            << "mailto:user@example.com" << true << true << "ed2k://"
            << "";
        QTest::newRow("leere urlanfaenge") << "https://a.b" << true << true << ""
                                           << "https://a.b";
        QTest::newRow("leere urlanfaenge, mailto") << "mailto:x" << true << true << ""
                                                   << "";
        // With e-mail off and link detection on, an address gives nothing; with both off the text
        // comes back unchanged.
        QTest::newRow("E-Mail aus, Linkerkennung an")
            << "user@example.com" << false << true << std << "";
        QTest::newRow("E-Mail aus, Linkerkennung aus")
            << "user@example.com" << false << false << std << "user@example.com";
        QTest::newRow("Linkerkennung aus, Marker bleibt")
            << "a.b§" << true << false << std << "a.b§";
        QTest::newRow("Linkerkennung aus, www bleibt")
            << "www.a.b" << true << false << std << "www.a.b";
        // With link detection off, e-mail detection still trims and adds mailto:.
        QTest::newRow("Linkerkennung aus, E-Mail")
            << " u@ex.de " << true << false << std << "mailto:u@ex.de";
        // A line break or tab inside: no address under any rules.
        QTest::newRow("Zeilenumbruch innen")
            << "www.umbro\nchen.example" << true << true << std << "";
        QTest::newRow("CR LF innen") << "http://a.b/\r\nc" << true << true << std << "";
        QTest::newRow("Tabulator innen") << "www.a.b\twww.c.d" << true << true << std << "";
        QTest::newRow("Zeilenumbruch, Linkerkennung aus") << "a\nb" << true << false << std << "";
        QTest::newRow("Zeilenumbruch in E-Mail")
            << "user@exam\nple.com" << true << true << std << "";
        // U+2028 counts as a line break like \n, but the no-break space U+00A0 is kept inside the
        // link.
        QTest::newRow("Zeilentrenner U+2028")
            << QString("www.a.b") + QChar(0x2028) + "c" << true << true << std << "";
        QTest::newRow("Zeilenumbruch hinter Marker") << "a.b§\n" << true << true << std << "";
        QTest::newRow("geschuetztes Leerzeichen innen bleibt")
            << QString("www.a") + QChar(0xa0) + "b" << true << true << std
            << QString("http://www.a") + QChar(0xa0) + "b";
        // Empty input gives an empty result under every combination of rules.
        QTest::newRow("leer, alles an") << "" << true << true << std << "";
        QTest::newRow("leer, alles aus") << "" << false << false << std << "";
        QTest::newRow("leer, nur Linkerkennung aus") << "" << true << false << std << "";
    }
    void normieren() {
        QFETCH(QString, eingabe);
        QFETCH(bool, email);
        QFETCH(bool, link);
        QFETCH(QString, urlanfaenge);
        QFETCH(QString, erwartet);

        // vorher proves that normieren leaves its argument untouched.
        const QString vorher = eingabe;
        // The leading :: reaches the free function, which the slot of the same name would
        // otherwise hide.
        const QString ergebnis = ::normieren(eingabe, regeln(email, link, urlanfaenge));
        QCOMPARE(ergebnis, erwartet);
        QCOMPARE(eingabe, vorher);
    }
};

QTEST_GUILESS_MAIN(TestNormieren)
#include "test_normieren.moc"
