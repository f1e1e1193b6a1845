// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/unixbefehlskanal.h"

#include <QtTest>

#include <atomic>
#include <thread>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A caller's exchange, in a thread of its own while this one serves.
Befehlsaustausch nebenherAustauschen(UnixBefehlskanal& kunde, const QByteArray& wort) {
    // Written only by the caller thread; it is read after the join below, so the write is complete
    // by then.
    Befehlsaustausch ergebnis;
    // Atomic because the caller thread sets it while this thread's loop reads it.
    std::atomic<bool> fertig = false;
    // The caller blocks in austauschen for up to 2000 ms. A channel listening in this thread can
    // only accept and answer while this thread keeps handling events, so the exchange has to run
    // elsewhere.
    std::thread anrufer([&] {
        ergebnis = kunde.austauschen(wort, QDeadlineTimer(2000));
        fertig = true;
    });
    while (!fertig)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Joining before the return ensures ergebnis holds the caller's result, and the std::thread is
    // no longer joinable when it is destroyed.
    anrufer.join();
    return ergebnis;
}

// Connects to the socket at pfad without a word; -1 when it cannot.
int verbinden(const QString& pfad) {
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(pfad);
    // The name is copied without a terminator; the zeroed address supplies the byte after it.
    std::memcpy(adresse.sun_path, name.constData(), size_t(name.size()));
    // Non-blocking, so a connect the listener cannot take at once fails here instead of waiting.
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // On failure the socket is closed, so the caller only ever gets a connected descriptor or -1.
    if (::connect(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) != 0) {
        ::close(s);
        return -1;
    }
    return s;
}

// Appended to each folder path, so the leading slash separates folder and file name.
const char* const socketName = "/tarvo-linkgenerator.socket";

} // namespace

// Every test builds its channels from the same lambda over verzeichnisse. The first folder is the
// preferred place and the second is where both sides go when the first cannot be used.
class TestBefehlskanal : public QObject {
    Q_OBJECT

    QTemporaryDir* ordner = nullptr;
    // Folder order matters: the tests expect the socket in the first folder, and in the second
    // only when the first is unusable.
    QStringList verzeichnisse;
    QString erster() const { return verzeichnisse[0] + socketName; }
    QString zweiter() const { return verzeichnisse[1] + socketName; }
    // Prefixes the request with "ok ", so an answer of "ok show" proves the word reached the
    // service unchanged.
    UnixBefehlskanal::Bearbeiter echo = [](const QByteArray& anfrage,
                                           std::shared_ptr<Befehlsanfrage> a) {
        a->antworten("ok " + anfrage);
    };

private slots:
    // QtTest calls init before each test function. The fresh temporary folder keeps a socket or
    // occupant left by one test from reaching the next.
    void init() {
        ordner = new QTemporaryDir;
        QVERIFY(ordner->isValid());
        verzeichnisse = {ordner->path() + "/laufzeit", ordner->path() + "/einstellungen"};
        for (const QString& v : verzeichnisse)
            QVERIFY(QDir().mkdir(v));
    }
    // Deleting the QTemporaryDir removes its folder with everything in it.
    void cleanup() { delete ordner; }

    // The socket in the first folder; a caller reaches it; it goes with the
    // channel.
    void erstesVerzeichnis() {
        {
            // The service lives only in this inner block, so the check after the block sees the
            // effect of its destruction.
            UnixBefehlskanal dienst([this] { return verzeichnisse; });
            QVERIFY(dienst.lauschen(echo));
            QVERIFY(QFileInfo(erster()).exists());
            UnixBefehlskanal kunde([this] { return verzeichnisse; });
            QVERIFY(kunde.erreichbar());
            const Befehlsaustausch a = nebenherAustauschen(kunde, "show");
            QCOMPARE(a.ergebnis, Befehlsaustausch::Ergebnis::Beantwortet);
            QCOMPARE(a.antwort, QByteArray("ok show"));
        }
        // After the channel is destroyed, its socket file is gone.
        QVERIFY(!QFileInfo::exists(erster()));
    }

    // Something else at the socket's place in the first folder: both sides
    // take the second, and that stays as it is.
    void besetzterPlatz_data() {
        QTest::addColumn<QString>("art");
        QTest::newRow("verzeichnis") << "verzeichnis";
        QTest::newRow("datei") << "datei";
        QTest::newRow("verweis") << "verweis";
    }
    void besetzterPlatz() {
        QFETCH(QString, art);
        // Places a directory, an empty file or a symbolic link at the first socket path. The link
        // points at the second folder's socket path.
        if (art == "verzeichnis")
            QVERIFY(QDir().mkdir(erster()));
        else if (art == "datei")
            QVERIFY(QFile(erster()).open(QIODevice::WriteOnly));
        else
            QVERIFY(QFile::link(zweiter(), erster()));
        UnixBefehlskanal dienst([this] { return verzeichnisse; });
        QVERIFY(dienst.lauschen(echo));
        UnixBefehlskanal kunde([this] { return verzeichnisse; });
        const Befehlsaustausch a = nebenherAustauschen(kunde, "quit");
        QCOMPARE(a.antwort, QByteArray("ok quit"));
        QVERIFY(QFileInfo(zweiter()).exists());
        // The occupant is left as it was: the path is still a directory only in the directory row
        // and still a link only in the link row.
        QCOMPARE(QFileInfo(erster()).isDir(), art == "verzeichnis");
        QCOMPARE(QFileInfo(erster()).isSymLink(), art == "verweis");
    }

    // A folder whose socket path would be too long for a socket address is
    // passed over in the same way.
    void zuLangerPfad() {
        // 120 extra characters make the socket path longer than a socket address's sun_path holds
        // (108 bytes on Linux).
        verzeichnisse[0] += "/" + QString(120, u'l');
        // The long folder really exists, so its length is the only reason to pass it over.
        QVERIFY(QDir().mkpath(verzeichnisse[0]));
        UnixBefehlskanal dienst([this] { return verzeichnisse; });
        // QtTest fails the test if this expected warning never appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("too long for a socket"));
        QVERIFY(dienst.lauschen(echo));
        UnixBefehlskanal kunde([this] { return verzeichnisse; });
        QCOMPARE(nebenherAustauschen(kunde, "show").antwort, QByteArray("ok show"));
        QVERIFY(QFileInfo(zweiter()).exists());
    }

    // No safe place at all: neither side pretends otherwise.
    void keinOrt() {
        // A directory at both socket places leaves neither folder usable.
        QVERIFY(QDir().mkdir(erster()));
        QVERIFY(QDir().mkdir(zweiter()));
        UnixBefehlskanal dienst([this] { return verzeichnisse; });
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("no safe place for the command socket"));
        QVERIFY(!dienst.lauschen(echo));
        UnixBefehlskanal kunde([this] { return verzeichnisse; });
        QVERIFY(!kunde.erreichbar());
        // With no place, the exchange ends as KeinOrt rather than running into the 100 ms
        // deadline.
        QCOMPARE(kunde.austauschen("show", QDeadlineTimer(100)).ergebnis,
                 Befehlsaustausch::Ergebnis::KeinOrt);
        // An empty folder list gives the same result and the same warning as two occupied folders.
        UnixBefehlskanal ohneOrdner([] { return QStringList(); });
        QVERIFY(!ohneOrdner.erreichbar());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("no safe place for the command socket"));
        QVERIFY(!ohneOrdner.lauschen(echo));
    }

    // Out of descriptors, accepting fails; the channel says so once, goes on
    // listening and serves the next caller once there are descriptors again.
    void ohneDeskriptorenWeiter() {
        UnixBefehlskanal dienst([this] { return verzeichnisse; });
        QVERIFY(dienst.lauschen(echo));
        // The eight connections wait in the listener's backlog, because no events have run yet to
        // let the service accept them.
        QList<int> wartend;
        for (int i = 0; i < 8; ++i) {
            const int s = verbinden(erster());
            QVERIFY(s >= 0);
            wartend.append(s);
        }
        rlimit vorher{};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &vorher), 0);
        rlimit knapp = vorher;
        // dup returns the lowest free descriptor. If that is 9, then 0 to 8 are all in use, and a
        // soft limit of 9 makes every new descriptor fail, including each accept.
        knapp.rlim_cur = rlim_t(::dup(0));
        ::close(int(knapp.rlim_cur));
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &knapp), 0);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("cannot take a command connection now"));
        // The ignoreMessage above absorbs exactly one such warning, and this makes any further one
        // fail the test; together they check the warning comes only once while eight callers wait
        // for 300 ms.
        QTest::failOnWarning(QRegularExpression("cannot take a command connection now"));
        QTest::qWait(300);
        // The limit is restored before the closes and the new caller, so the next accept and the
        // client's socket can get descriptors.
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &vorher), 0);
        for (const int s : wartend)
            ::close(s);
        // A fresh caller being answered shows the service kept listening through the failed
        // accepts.
        UnixBefehlskanal kunde([this] { return verzeichnisse; });
        QCOMPARE(nebenherAustauschen(kunde, "convert-clipboard").antwort,
                 QByteArray("ok convert-clipboard"));
    }
};

// QTEST_GUILESS_MAIN creates the QCoreApplication whose event loop processEvents and qWait drive.
QTEST_GUILESS_MAIN(TestBefehlskanal)
#include "test_befehlskanal.moc"
