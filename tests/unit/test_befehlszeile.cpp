// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/befehlszeile.h"

#include <QtTest>

// Both enums must be metatypes to serve as QTest data columns.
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
        // Every error message ends with this pointer to the help.
        const QString mehr = QStringLiteral("\nMehr dazu: tarvo-linkgenerator --help");
        QTest::newRow("nichts") << QStringList{} << A::Programm << F::Keiner << QString() << false;
        QTest::newRow("umwandeln") << QStringList{"--convert-clipboard"} << A::Programm
                                   << F::ZwischenablageUmwandeln << QString() << false;
        QTest::newRow("zeigen") << QStringList{"--show"} << A::Programm << F::Zeigen << QString()
                                << false;
        QTest::newRow("beenden") << QStringList{"--quit"} << A::Programm << F::Beenden << QString()
                                 << false;
        // A single leading dash counts the same as two.
        QTest::newRow("einfacher strich")
            << QStringList{"-quit"} << A::Programm << F::Beenden << QString() << false;
        QTest::newRow("hilfe") << QStringList{"-h"} << A::Hilfe << F::Keiner << QString() << false;
        // Help wins even when a command comes before it.
        QTest::newRow("hilfe vor befehl")
            << QStringList{"--show", "--help"} << A::Hilfe << F::Keiner << QString() << false;
        QTest::newRow("version") << QStringList{"--version"} << A::Version << F::Keiner << QString()
                                 << false;
        // The same command twice is accepted as one; two different commands are an error.
        QTest::newRow("zweimal derselbe")
            << QStringList{"--show", "--show"} << A::Programm << F::Zeigen << QString() << false;
        QTest::newRow("zwei befehle")
            << QStringList{"--show", "--quit"} << A::Fehler << F::Keiner
            << "Nur eine der Optionen --convert-clipboard, --show und --quit auf einmal." + mehr
            << false;
        // Option names must match in full: "--convert" is no shortening of "--convert-clipboard".
        QTest::newRow("unbekannt") << QStringList{"--convert"} << A::Fehler << F::Keiner
                                   << "Unbekannte Option „--convert“." + mehr << false;
        // The message names the option without its "=value".
        QTest::newRow("unbekannt mit wert") << QStringList{"--x=3"} << A::Fehler << F::Keiner
                                            << "Unbekannte Option „--x“." + mehr << false;
        QTest::newRow("argument") << QStringList{"www.example.org"} << A::Fehler << F::Keiner
                                  << "Unerwartetes Argument „www.example.org“." + mehr << false;
        // The Qt option is reported first, and qtOptionen is set when it is the only kind of
        // unknown option present.
        QTest::newRow("qt-option") << QStringList{"-platform", "offscreen", "--show"} << A::Fehler
                                   << F::Keiner << "Unbekannte Option „-platform“." + mehr << true;
        // With an unknown option of another kind beside it, the message still names the Qt option,
        // but qtOptionen stays false.
        QTest::newRow("qt-option und fremde")
            << QStringList{"-style", "fusion", "--bogus"} << A::Fehler << F::Keiner
            << "Unbekannte Option „-style“." + mehr << false;
    }
    void lesen() {
        QFETCH(QStringList, argumente);
        // aufrufLesen takes the full argument list with the program name first, as the program
        // receives it.
        argumente.prepend(QStringLiteral("tarvo-linkgenerator"));
        const Aufruf aufruf = aufrufLesen(argumente);
        QTEST(aufruf.art, "art");
        QTEST(aufruf.befehl, "befehl");
        QTEST(aufruf.fehler, "fehler");
        QTEST(aufruf.qtOptionen, "qtOptionen");
    }

    // The lock a start with a command hands to the program it starts: read
    // from a hidden option, which the help does not name.
    void sperre_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("sperre");
        QTest::addColumn<bool>("fehler");
        // -1 stands for no lock, both when the option is missing and when its value is unusable.
        QTest::newRow("keine") << QStringList{} << -1 << false;
        QTest::newRow("mit gleich") << QStringList{"--lock-fd=7"} << 7 << false;
        QTest::newRow("getrennt") << QStringList{"--lock-fd", "12"} << 12 << false;
        QTest::newRow("keine zahl") << QStringList{"--lock-fd=x"} << -1 << true;
        // A negative number is rejected like a non-number.
        QTest::newRow("negativ") << QStringList{"--lock-fd=-3"} << -1 << true;
    }
    void sperre() {
        QFETCH(QStringList, argumente);
        QFETCH(bool, fehler);
        argumente.prepend(QStringLiteral("tarvo-linkgenerator"));
        const Aufruf aufruf = aufrufLesen(argumente);
        QTEST(aufruf.sperre, "sperre");
        QCOMPARE(aufruf.art == Aufruf::Art::Fehler, fehler);
        // The hidden option must not show up in the help.
        QVERIFY(!befehlszeilenHilfe().contains(QLatin1String("lock")));
    }

    // The program started for a command gets the caller's arguments without
    // the command, and the lock.
    void instanzArgumente_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("sperre");
        QTest::addColumn<QStringList>("erwartet");
        const QString p = QStringLiteral("/usr/bin/tarvo-linkgenerator");
        // The command is dropped and the lock is added as one "--lock-fd=N" argument at the end.
        QTest::newRow("befehl") << QStringList{p, "--convert-clipboard"} << 5
                                << QStringList{p, "--lock-fd=5"};
        QTest::newRow("einfacher strich")
            << QStringList{p, "-show"} << 9 << QStringList{p, "--lock-fd=9"};
        // A lock of -1 adds no option.
        QTest::newRow("ohne sperre") << QStringList{p, "--show"} << -1 << QStringList{p};
        // Qt options and their values stay in their order; only the command is removed.
        QTest::newRow("qt-optionen bleiben")
            << QStringList{p, "-platform", "xcb", "--show", "-style=fusion"} << 4
            << QStringList{p, "-platform", "xcb", "-style=fusion", "--lock-fd=4"};
        // Any earlier lock, in either form, is removed, so only the new lock is passed on.
        QTest::newRow("alte sperre fort")
            << QStringList{p, "--lock-fd", "3", "--show", "--lock-fd=8"} << 6
            << QStringList{p, "--lock-fd=6"};
        // The first element is always kept as the program name, even when it reads like a command.
        QTest::newRow("programmname wie ein befehl")
            << QStringList{"--show", "--show"} << 3 << QStringList{"--show", "--lock-fd=3"};
    }
    void instanzArgumente() {
        QFETCH(QStringList, argumente);
        QFETCH(int, sperre);
        // The scope prefix calls the free function rather than this slot of the same name.
        QTEST(::instanzArgumente(argumente, sperre), "erwartet");
    }

    void hilfeNenntJedeOption() {
        const QString hilfe = befehlszeilenHilfe();
        // Each option must begin a help line after two spaces, and short and long forms must
        // appear together.
        for (const char* option :
             {"--convert-clipboard", "--show", "--quit", "-v, --version", "-h, --help"})
            QVERIFY2(hilfe.contains(QLatin1String("\n  ") + QLatin1String(option)), option);
        QCOMPARE(befehlszeilenVersion(), QStringLiteral("Tarvo Linkgenerator 2.1\n"));
    }
};

QTEST_GUILESS_MAIN(TestBefehlszeile)
#include "test_befehlszeile.moc"
