// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/befehlszeile.h"

#include <QtTest>

Q_DECLARE_METATYPE(Aufruf::Art)
Q_DECLARE_METATYPE(Fernbefehl)

class TestBefehlszeile : public QObject {
    Q_OBJECT

private slots:
    void lesen_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<Aufruf::Art>("art");
        QTest::addColumn<Fernbefehl>("befehl");
        QTest::addColumn<QString>("fehler");
        QTest::addColumn<bool>("qtOptionen");
        using A = Aufruf::Art;
        using F = Fernbefehl;
        const QString mehr = QStringLiteral("\nMehr dazu: tarvo-linkgenerator --help");
        QTest::newRow("nichts") << QStringList{} << A::Programm << F::Keiner << QString() << false;
        QTest::newRow("umwandeln") << QStringList{"--convert-clipboard"} << A::Programm
                                   << F::ZwischenablageUmwandeln << QString() << false;
        QTest::newRow("zeigen") << QStringList{"--show"} << A::Programm << F::Zeigen << QString()
                                << false;
        QTest::newRow("beenden") << QStringList{"--quit"} << A::Programm << F::Beenden << QString()
                                 << false;
        QTest::newRow("einfacher strich")
            << QStringList{"-quit"} << A::Programm << F::Beenden << QString() << false;
        QTest::newRow("hilfe") << QStringList{"-h"} << A::Hilfe << F::Keiner << QString() << false;
        QTest::newRow("hilfe vor befehl")
            << QStringList{"--show", "--help"} << A::Hilfe << F::Keiner << QString() << false;
        QTest::newRow("version") << QStringList{"--version"} << A::Version << F::Keiner << QString()
                                 << false;
        QTest::newRow("zweimal derselbe")
            << QStringList{"--show", "--show"} << A::Programm << F::Zeigen << QString() << false;
        QTest::newRow("zwei befehle")
            << QStringList{"--show", "--quit"} << A::Fehler << F::Keiner
            << "Nur eine der Optionen --convert-clipboard, --show und --quit auf einmal." + mehr
            << false;
        QTest::newRow("unbekannt") << QStringList{"--convert"} << A::Fehler << F::Keiner
                                   << "Unbekannte Option „--convert“." + mehr << false;
        QTest::newRow("unbekannt mit wert") << QStringList{"--x=3"} << A::Fehler << F::Keiner
                                            << "Unbekannte Option „--x“." + mehr << false;
        QTest::newRow("argument") << QStringList{"www.example.org"} << A::Fehler << F::Keiner
                                  << "Unerwartetes Argument „www.example.org“." + mehr << false;
        QTest::newRow("qt-option") << QStringList{"-platform", "offscreen", "--show"} << A::Fehler
                                   << F::Keiner << "Unbekannte Option „-platform“." + mehr << true;
        QTest::newRow("qt-option und fremde")
            << QStringList{"-style", "fusion", "--bogus"} << A::Fehler << F::Keiner
            << "Unbekannte Option „-style“." + mehr << false;
    }
    void lesen() {
        QFETCH(QStringList, argumente);
        argumente.prepend(QStringLiteral("tarvo-linkgenerator"));
        const Aufruf aufruf = aufrufLesen(argumente);
        QTEST(aufruf.art, "art");
        QTEST(aufruf.befehl, "befehl");
        QTEST(aufruf.fehler, "fehler");
        QTEST(aufruf.qtOptionen, "qtOptionen");
    }

    void hilfeNenntJedeOption() {
        const QString hilfe = befehlszeilenHilfe();
        for (const char* option :
             {"--convert-clipboard", "--show", "--quit", "-v, --version", "-h, --help"})
            QVERIFY2(hilfe.contains(QLatin1String("\n  ") + QLatin1String(option)), option);
        QCOMPARE(befehlszeilenVersion(), QStringLiteral("Tarvo Linkgenerator 2.1\n"));
    }
};

QTEST_GUILESS_MAIN(TestBefehlszeile)
#include "test_befehlszeile.moc"
