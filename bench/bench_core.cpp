// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/codeerzeugen.h"
#include "core/textlist.h"
#include "ersterstart.h"

#include <QtTest>

namespace {

// The longest text a QLineEdit takes by default, so no box can hand over more.
constexpr qsizetype maxLaenge = 32767;

const QString typischeEingabe = "www.example.org/some/page.html";
const QString typischeAdresse = "http://" + typischeEingabe;

// Nothing but placeholders, so that every character of the template is work
// for one of the replacement passes.
QString platzhalterVorlage() {
    const QString zyklus = "%URL%ALT%ORIGURL%ALTURL%ALTORIGURL";
    QString vorlage;
    vorlage.reserve(maxLaenge + zyklus.size());
    while (vorlage.size() < maxLaenge)
        vorlage += zyklus;
    vorlage.truncate(maxLaenge);
    return vorlage;
}

// What platzhalterVorlage() becomes for the typical address without a link
// text: 32767 = 963 * 34 + 25, so 963 whole cycles and the cut-off tail
// "%URL%ALT%ORIGURL%ALTURL%A", whose "%A" matches nothing and stays.
QString platzhalterErgebnis() {
    const QString zyklus =
        typischeAdresse + QString() + typischeEingabe + typischeAdresse + typischeEingabe;
    return zyklus.repeated(963) + typischeAdresse + typischeEingabe + typischeAdresse + "%A";
}

} // namespace

class BenchCore : public QObject {
    Q_OBJECT

private slots:
    void codeErzeugen_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("linkSyntax");
        QTest::addColumn<QString>("erwartet");

        QTest::newRow("typisch ohne Alt-Text") << typischeEingabe << "" << htmlLinkSyntax
                                               << htmlLink(typischeAdresse, typischeAdresse);
        QTest::newRow("typisch mit Alt-Text")
            << typischeEingabe << "Klick!" << htmlLinkSyntax << htmlLink(typischeAdresse, "Klick!");
        QTest::newRow("Smiley :)") << ":)"
                                   << "" << htmlLinkSyntax << htmlBild(smileyBasis + "smile.gif");
        QTest::newRow("Smiley :rolleye:")
            << ":rolleye:"
            << "" << htmlLinkSyntax << htmlBild(smileyBasis + "rolleye.gif");
        QTest::newRow("Bild") << "http://example.org/a/b.png"
                              << "" << htmlLinkSyntax << htmlBild("http://example.org/a/b.png");

        const QString langeAdresse = "http://" + QString(maxLaenge - 7, u'a');
        const QString langerText(maxLaenge, u'b');
        QTest::newRow("32767 Adresse und 32767 Alt-Text")
            << langeAdresse << langerText << htmlLinkSyntax << htmlLink(langeAdresse, langerText);
        QTest::newRow("32767 Platzhalter als Linksyntax")
            << typischeEingabe << "" << platzhalterVorlage() << platzhalterErgebnis();
    }
    void codeErzeugen() {
        QFETCH(QString, eingabe);
        QFETCH(QString, alt);
        QFETCH(QString, linkSyntax);
        QFETCH(QString, erwartet);

        Erzeugungsregeln regeln = standardRegeln();
        regeln.aktiveLinkSyntax = linkSyntax;

        // Checked up front as well as after the loop: a run that produced
        // nothing would still report a (very good) time.
        QVERIFY(!erwartet.isEmpty());
        QCOMPARE(::codeErzeugen(eingabe, alt, regeln), erwartet);

        QString code;
        QBENCHMARK {
            code = ::codeErzeugen(eingabe, alt, regeln);
        }
        QCOMPARE(code.size(), erwartet.size());
    }

    void ersetzen() {
        const QString text(10000, u'a');
        const QString such = "a";
        const QString ersatz = "aa";

        QString ergebnis;
        QBENCHMARK {
            ergebnis = ::ersetzen(text, such, ersatz);
        }
        QCOMPARE(ergebnis, QString(20000, u'a'));
    }
};

QTEST_GUILESS_MAIN(BenchCore)
#include "bench_core.moc"
