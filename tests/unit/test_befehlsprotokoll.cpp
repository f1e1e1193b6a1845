// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/befehlskanal.h"

#include <QtTest>

#include <cstring>
#include <functional>

// The enum must be declared as a metatype before it can be a QTest data column.
Q_DECLARE_METATYPE(Befehlsaustausch::Ergebnis)

namespace {

// A connection played from a script: what the instance sends back, piece by
// piece, then how it ends ("zu": closed; "bruch": broken; "frist": the
// deadline passes). What the caller writes is kept.
struct Gespielt {
    // Handed out one per read, in order; once they are used up, every further read gives the
    // ending.
    QByteArrayList stuecke;
    // "zu" makes a read return 0, "bruch" -1, and anything else -2, which the tests use for the
    // deadline.
    QByteArray ende;
    QByteArray geschrieben;
    // Counts every read call, including the one that returns the ending.
    int leseversuche = 0;

    // The single function stands for both directions: the flag selects writing or reading, and the
    // return is a byte count, 0 for a closed end, -1 for a broken one or -2 for a passed deadline.
    qint64 operator()(bool schreiben, char* puffer, qint64 laenge, QDeadlineTimer) {
        if (schreiben) {
            // A pipe that takes three bytes at a time.
            const qint64 n = qMin<qint64>(laenge, 3);
            geschrieben.append(puffer, n);
            return n;
        }
        ++leseversuche;
        if (!stuecke.isEmpty()) {
            const QByteArray s = stuecke.takeFirst();
            // Each scripted piece must fit the reader's buffer; the 256-byte pieces of the
            // endless-line row need a buffer at least that large.
            Q_ASSERT(s.size() <= laenge);
            std::memcpy(puffer, s.constData(), size_t(s.size()));
            return s.size();
        }
        return ende == "zu" ? 0 : ende == "bruch" ? -1 : -2;
    }
};

} // namespace

class TestBefehlsprotokoll : public QObject {
    Q_OBJECT

private slots:
    void austausch_data() {
        QTest::addColumn<QByteArrayList>("stuecke");
        QTest::addColumn<QByteArray>("ende");
        QTest::addColumn<bool>("bisZumEnde");
        QTest::addColumn<Befehlsaustausch::Ergebnis>("ergebnis");
        QTest::addColumn<QByteArray>("antwort");
        QTest::addColumn<int>("leseversuche");
        using E = Befehlsaustausch::Ergebnis;
        // The answer line is put together from three reads, and "Rest" after the newline is
        // dropped. Without waiting for the end, reading stops at the newline: three reads.
        QTest::newRow("Antwort in Stücken")
            << QByteArrayList{"0 ", "ok", "\nRest"} << QByteArray("zu") << false << E::Beantwortet
            << QByteArray("0 ok") << 3;
        // The wait for the instance's end reads to the close, not beyond.
        QTest::newRow("bis zum Ende") << QByteArrayList{"0\n", "mehr", "noch"} << QByteArray("zu")
                                      << true << E::Beantwortet << QByteArray("0") << 4;
        // Without bisZumEnde the exchange stops after the line, so the deadline ending is never
        // read: one read.
        QTest::newRow("Ende nicht abgewartet ohne Auftrag")
            << QByteArrayList{"0\n"} << QByteArray("frist") << false << E::Beantwortet
            << QByteArray("0") << 1;
        // The connection closes before a newline: the answer counts as refused, and nothing of the
        // partial "0" is kept.
        QTest::newRow("geschlossen vor der Antwort") << QByteArrayList{"0"} << QByteArray("zu")
                                                     << false << E::Abgewiesen << QByteArray() << 2;
        QTest::newRow("Bruch") << QByteArrayList{} << QByteArray("bruch") << false << E::Abgewiesen
                               << QByteArray() << 1;
        // A partial line followed by a passed deadline gives KeineAntwort, not a refusal.
        QTest::newRow("Frist verstrichen") << QByteArrayList{"0"} << QByteArray("frist") << false
                                           << E::KeineAntwort << QByteArray() << 2;
        // An answer no instance gives is not read on for ever.
        QTest::newRow("endlose Zeile")
            << QByteArrayList(5, QByteArray(256, 'x')) << QByteArray("zu") << false << E::Abgewiesen
            << QByteArray() << 5;
    }
    void austausch() {
        QFETCH(QByteArrayList, stuecke);
        QFETCH(QByteArray, ende);
        QFETCH(bool, bisZumEnde);
        // The script is copied into the connection; the written bytes and the read count start
        // empty.
        Gespielt verbindung{stuecke, ende, {}, 0};
        // Through std::ref the exchange calls this very object, so what it writes and how often it
        // reads can be checked afterwards.
        const Befehlsaustausch a =
            anfrageAustauschen("convert-clipboard", QDeadlineTimer(1000), bisZumEnde,
                               QDeadlineTimer(1000), std::ref(verbindung));
        QCOMPARE(verbindung.geschrieben, QByteArray("convert-clipboard\n"));
        QTEST(a.ergebnis, "ergebnis");
        QTEST(a.antwort, "antwort");
        // The read count shows where reading stopped. In the endless-line row, five 256-byte
        // pieces make 1280 bytes without a newline, and no sixth read for the close follows.
        QTEST(verbindung.leseversuche, "leseversuche");
    }

    // Nothing is sent when the line does not go out whole.
    void schreibenScheitert_data() {
        // Every call, write or read, returns this value.
        QTest::addColumn<qint64>("rueckgabe");
        QTest::addColumn<Befehlsaustausch::Ergebnis>("ergebnis");
        QTest::newRow("Bruch") << qint64(-1) << Befehlsaustausch::Ergebnis::Abgewiesen;
        QTest::newRow("Frist") << qint64(-2) << Befehlsaustausch::Ergebnis::KeineAntwort;
    }
    void schreibenScheitert() {
        QFETCH(qint64, rueckgabe);
        int gelesen = 0;
        const Befehlsaustausch a =
            anfrageAustauschen("show", QDeadlineTimer(1000), true, QDeadlineTimer(1000),
                               [&](bool schreiben, char*, qint64, QDeadlineTimer) -> qint64 {
                                   // Counts read calls; none may happen because the write already
                                   // failed, even though bisZumEnde is set.
                                   gelesen += !schreiben;
                                   return rueckgabe;
                               });
        QTEST(a.ergebnis, "ergebnis");
        QCOMPARE(gelesen, 0);
    }

    void anfragezeile_data() {
        QTest::addColumn<QByteArrayList>("stuecke");
        QTest::addColumn<QList<int>>("staende");
        QTest::addColumn<QByteArray>("zeile");
        using S = Anfragezeile::Stand;
        // Surrounding spaces and the carriage return are trimmed from the line.
        QTest::newRow("in einem") << QByteArrayList{" show \r\n"}
                                  << QList<int>{int(S::Vollstaendig)} << QByteArray("show");
        // The first two pieces leave the line incomplete; the third completes it, and the "x"
        // after the newline is not part of it.
        QTest::newRow("in Stücken")
            << QByteArrayList{"qu", "it", "\nx"}
            << QList<int>{int(S::Unvollstaendig), int(S::Unvollstaendig), int(S::Vollstaendig)}
            << QByteArray("quit");
        // Exactly hoechstens bytes without a newline are still accepted as incomplete; one more
        // byte makes the line too long.
        QTest::newRow("gerade noch") << QByteArrayList{QByteArray(Anfragezeile::hoechstens, 'a')}
                                     << QList<int>{int(S::Unvollstaendig)} << QByteArray();
        QTest::newRow("zu lang ohne Ende")
            << QByteArrayList{QByteArray(Anfragezeile::hoechstens, 'a'), "b"}
            << QList<int>{int(S::Unvollstaendig), int(S::Zulang)} << QByteArray();
    }
    void anfragezeile() {
        QFETCH(QByteArrayList, stuecke);
        QFETCH(QList<int>, staende);
        Anfragezeile z;
        QList<int> gesehen;
        for (const QByteArray& s : stuecke)
            gesehen.append(int(z.anhaengen(s.constData(), s.size())));
        QCOMPARE(gesehen, staende);
        // The line is compared only when the last state is Vollstaendig; the empty zeile of the
        // other rows is never checked.
        if (gesehen.last() == int(Anfragezeile::Stand::Vollstaendig))
            QTEST(z.zeile(), "zeile");
    }
};

QTEST_GUILESS_MAIN(TestBefehlsprotokoll)
#include "test_befehlsprotokoll.moc"
