// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes/befehlskanalfake.h"
#include "fakes/instanzfake.h"
#include "system/fernbefehle.h"

#include <QtTest>

#include <cstdio>
#include <unistd.h>

// Registering Fernbefehl lets it serve as a QTest data column.
Q_DECLARE_METATYPE(Fernbefehl)

namespace {

// One scripted exchange by a short name: what the channel brought back.
Befehlsaustausch austausch(const QString& name) {
    using E = Befehlsaustausch::Ergebnis;
    // Four reserved names map to the failure results. Any other name counts as answered, with its
    // UTF-8 bytes as the reply: "ok" and "dialog" both give Beantwortet with that text.
    Befehlsaustausch a;
    if (name == "niemand")
        a.ergebnis = E::NiemandDa;
    else if (name == "abgewiesen")
        a.ergebnis = E::Abgewiesen;
    else if (name == "keine")
        a.ergebnis = E::KeineAntwort;
    else if (name == "keinort")
        a.ergebnis = E::KeinOrt;
    else {
        a.ergebnis = E::Beantwortet;
        a.antwort = name.toUtf8();
    }
    return a;
}

// What the code under test writes to stderr while it runs.
class FehlerMitschnitt {
public:
    // stderr is flushed first so that earlier buffered output doesn't land in the capture. The
    // original descriptor is saved with dup, then descriptor 2 is pointed at the temporary file.
    FehlerMitschnitt() {
        datei_.open();
        std::fflush(stderr);
        vorher_ = ::dup(STDERR_FILENO);
        ::dup2(datei_.handle(), STDERR_FILENO);
    }
    // Flushes again so every write made during the call reaches the file, then restores and closes
    // the saved descriptor. Only this method restores stderr, not the destructor, so each capture
    // must end here. Rewinding is needed because the writes left the position at the end.
    QString beenden() {
        std::fflush(stderr);
        ::dup2(vorher_, STDERR_FILENO);
        ::close(vorher_);
        datei_.seek(0);
        return QString::fromLocal8Bit(datei_.readAll());
    }

private:
    QTemporaryFile datei_;
    int vorher_ = -1;
};

} // namespace

class TestFernbefehle : public QObject {
    Q_OBJECT

private slots:
    // The caller: whether it starts the program, what it sends, its exit code
    // and message.
    void senden_data() {
        // laeuft means another instance holds the lock at the start. ort is whether the channel
        // has a place. start says how a started program behaves. austausche lists the scripted
        // results in order. The expected exit code, start count, send count and a fragment of the
        // stderr message follow.
        QTest::addColumn<Fernbefehl>("befehl");
        QTest::addColumn<bool>("laeuft");
        QTest::addColumn<bool>("ort");
        QTest::addColumn<QString>("start"); // "uebernimmt", "endet", "misslingt"
        QTest::addColumn<QStringList>("austausche");
        QTest::addColumn<int>("rueckgabe");
        QTest::addColumn<int>("starts");
        QTest::addColumn<int>("gesendet");
        QTest::addColumn<QString>("meldung");
        using F = Fernbefehl;
        const QString startet = QStringLiteral("uebernimmt");
        // Exit codes across the rows: 0 when done, 3 when the instance answers "dialog", 2 for
        // every failure.
        QTest::newRow("läuft, erledigt") << F::ZwischenablageUmwandeln << true << true << startet
                                         << QStringList{"ok"} << 0 << 0 << 1 << QString();
        QTest::newRow("läuft, dialog") << F::ZwischenablageUmwandeln << true << true << startet
                                       << QStringList{"dialog"} << 3 << 0 << 1 << "Dialog";
        // A running instance that answers "niemand" is asked again. Two misses and then "ok" make
        // three sends, with no start.
        QTest::newRow("läuft, startet noch")
            << F::Zeigen << true << true << startet << QStringList{"niemand", "niemand", "ok"} << 0
            << 0 << 3 << QString();
        QTest::newRow("läuft, abgewiesen")
            << F::Zeigen << true << true << startet << QStringList{"abgewiesen"} << 2 << 0 << 1
            << "abgewiesen";
        QTest::newRow("läuft, keine antwort")
            << F::Zeigen << true << true << startet << QStringList{"keine"} << 2 << 0 << 1
            << "nicht innerhalb von 2 Sekunden";
        QTest::newRow("läuft, unbekannt")
            << F::Zeigen << true << true << startet << QStringList{"unbekannt"} << 2 << 0 << 1
            << "kennt diesen Befehl nicht";
        QTest::newRow("läuft, kein ort")
            << F::Zeigen << true << false << startet << QStringList{"keinort"} << 2 << 0 << 1
            << "keinen sicheren Ort";
        // With nothing running, a quit starts nothing, sends nothing and succeeds.
        QTest::newRow("beenden, nichts läuft")
            << F::Beenden << false << true << startet << QStringList{} << 0 << 0 << 0 << QString();
        QTest::newRow("nichts läuft: gestartet, dann erledigt")
            << F::ZwischenablageUmwandeln << false << true << startet
            << QStringList{"niemand", "ok"} << 0 << 1 << 2 << QString();
        QTest::newRow("nichts läuft: gestartet, im startkasten")
            << F::ZwischenablageUmwandeln << false << true << startet << QStringList{"dialog"} << 3
            << 1 << 1 << "Dialog";
        // The started program doesn't take over the lock, so nothing is sent and the call fails
        // with exit code 2.
        QTest::newRow("nichts läuft: gestartet, gleich wieder zu")
            << F::Zeigen << false << true << "endet" << QStringList{"niemand"} << 2 << 1 << 0
            << "hat sich aber beendet";
        QTest::newRow("nichts läuft: gestartet, keine antwort")
            << F::Zeigen << false << true << startet << QStringList{"keine"} << 2 << 1 << 1
            << "wurde gestartet, hat aber nicht rechtzeitig geantwortet";
        // The starter reports failure. It was called once, but no message was sent.
        QTest::newRow("nichts läuft: start misslingt")
            << F::Zeigen << false << true << "misslingt" << QStringList{} << 2 << 1 << 0
            << "konnte nicht gestartet werden";
        // Without a place the call gives up before starting or sending anything.
        QTest::newRow("nichts läuft, kein ort")
            << F::Zeigen << false << false << startet << QStringList{} << 2 << 0 << 0
            << "keinen sicheren Ort";
    }
    void senden() {
        QFETCH(Fernbefehl, befehl);
        QFETCH(bool, laeuft);
        QFETCH(bool, ort);
        QFETCH(QString, start);
        QFETCH(QStringList, austausche);
        QFETCH(QString, meldung);

        InstanzFake instanz;
        instanz.andere = laeuft;
        BefehlskanalFake kanal;
        kanal.ort = ort;
        for (const QString& a : austausche)
            kanal.ergebnisse.append(austausch(a));
        int starts = 0;
        // The program started takes over the lock, unless it ends at once.
        const auto starten = [&] {
            ++starts;
            instanz.andere = start == QStringLiteral("uebernimmt");
            return start != QStringLiteral("misslingt");
        };
        // The capture covers just the call under test, so QTest's own output doesn't mix in.
        FehlerMitschnitt mitschnitt;
        const int rueckgabe = fernbefehlSenden(befehl, instanz, kanal, starten);
        const QString fehler = mitschnitt.beenden();

        QTEST(rueckgabe, "rueckgabe");
        QTEST(starts, "starts");
        QTEST(int(kanal.gesendet.size()), "gesendet");
        // An empty expected message means nothing at all may reach stderr. Otherwise the message
        // must carry the program prefix.
        if (meldung.isEmpty())
            QCOMPARE(fehler, QString());
        else
            QVERIFY2(fehler.startsWith("tarvo-linkgenerator: ") && fehler.contains(meldung),
                     qPrintable(fehler));
        // Only "--quit" waits for the instance's end.
        for (const bool bisZumEnde : kanal.bisZumEndeGewartet)
            QCOMPARE(bisZumEnde, befehl == Fernbefehl::Beenden);
    }

    // "--quit" to a running instance waits for its end as well.
    void beendenWartetAufsEnde() {
        InstanzFake instanz;
        instanz.andere = true;
        BefehlskanalFake kanal;
        kanal.ergebnisse.append(austausch("ok"));
        // The starter would report failure, but it isn't reached because the instance is already
        // running.
        QCOMPARE(fernbefehlSenden(Fernbefehl::Beenden, instanz, kanal, [] { return false; }), 0);
        QCOMPARE(kanal.gesendet, QByteArrayList{"quit"});
        QCOMPARE(kanal.bisZumEndeGewartet, QList<bool>{true});
    }
};

QTEST_GUILESS_MAIN(TestFernbefehle)
#include "test_fernbefehle.moc"
