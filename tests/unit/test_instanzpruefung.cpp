// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/sperrdateien.h"

#include <QtTest>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

class TestInstanzpruefung : public QObject {
    Q_OBJECT

    QTemporaryDir* laufzeit = nullptr;
    // The private folder beside the settings.
    QString ersatz() const { return laufzeit->path() + "/konfiguration/TarvoLinkGenerator"; }

private slots:
    void init() {
        laufzeit = new QTemporaryDir;
        QVERIFY(laufzeit->isValid());
        QFile::setPermissions(laufzeit->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit->path()));
    }
    void cleanup() { delete laufzeit; }

    void ersteUndWeitere() {
        auto erste = std::make_unique<LockDateiInstanzpruefung>(ersatz());
        QVERIFY(!erste->andereInstanzLaeuft());
        QVERIFY(!erste->andereInstanzLaeuft()); // asking again changes nothing
        LockDateiInstanzpruefung zweite(ersatz());
        QVERIFY(zweite.andereInstanzLaeuft());
        LockDateiInstanzpruefung dritte(ersatz());
        QVERIFY(dritte.andereInstanzLaeuft());
        erste.reset();
        LockDateiInstanzpruefung danach(ersatz());
        QVERIFY(!danach.andereInstanzLaeuft());
    }

    // Of the instances started while the first runs, one at a time may tell
    // the user; the right passes on when that one ends.
    void meldungNurEinmal() {
        LockDateiInstanzpruefung erste(ersatz());
        QVERIFY(!erste.andereInstanzLaeuft());
        auto zweite = std::make_unique<LockDateiInstanzpruefung>(ersatz());
        QVERIFY(zweite->andereInstanzLaeuft());
        QVERIFY(zweite->meldungUebernehmen());
        QVERIFY(zweite->meldungUebernehmen()); // asking again keeps it
        LockDateiInstanzpruefung dritte(ersatz());
        QVERIFY(dritte.andereInstanzLaeuft());
        QVERIFY(!dritte.meldungUebernehmen());
        QVERIFY(QFileInfo(laufzeit->path() + "/tarvo-linkgenerator-meldung.lock").isFile());
        zweite.reset();
        LockDateiInstanzpruefung vierte(ersatz());
        QVERIFY(vierte.andereInstanzLaeuft());
        QVERIFY(vierte.meldungUebernehmen());
    }

    // A box lock that cannot be made: every instance asks, as before.
    void meldungOhneSperrdatei() {
        QVERIFY(QDir(laufzeit->path()).mkdir("tarvo-linkgenerator-meldung.lock"));
        LockDateiInstanzpruefung erste(ersatz());
        QVERIFY(!erste.andereInstanzLaeuft());
        LockDateiInstanzpruefung zweite(ersatz());
        LockDateiInstanzpruefung dritte(ersatz());
        QVERIFY(zweite.andereInstanzLaeuft());
        QVERIFY(dritte.andereInstanzLaeuft());
        QVERIFY(zweite.meldungUebernehmen());
        QVERIFY(dritte.meldungUebernehmen());
    }

    // The file an instance leaves behind when it is killed does not block the
    // next start, whatever it holds.
    void verwaisteSperre() {
        QFile sperre(laufzeit->path() + "/tarvo-linkgenerator.lock");
        QVERIFY(sperre.open(QIODevice::WriteOnly));
        sperre.write("4194304999\nirgendwas\n");
        sperre.close();
        LockDateiInstanzpruefung neu(ersatz());
        QVERIFY(!neu.andereInstanzLaeuft());
        LockDateiInstanzpruefung weitere(ersatz());
        QVERIFY(weitere.andereInstanzLaeuft());
    }

    // A lock file that cannot be opened: the program starts.
    void unlesbareSperrdatei() {
        QVERIFY(QDir(laufzeit->path()).mkdir("tarvo-linkgenerator.lock"));
        LockDateiInstanzpruefung a(ersatz());
        QVERIFY(!a.andereInstanzLaeuft());
    }

    // An unusable runtime directory does not stop the program: Qt falls back to
    // a directory of its own, where the check goes on working.
    void unbrauchbaresLaufzeitVerzeichnis() {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit->path() + "/fehlt/auch"));
        QFile datei(laufzeit->path() + "/fehlt");
        QVERIFY(datei.open(QIODevice::WriteOnly)); // a file where the directory should be
        datei.close();
        LockDateiInstanzpruefung a(ersatz());
        LockDateiInstanzpruefung b(ersatz());
        QVERIFY(!a.andereInstanzLaeuft());
        QVERIFY(b.andereInstanzLaeuft());
    }

    // Without a private runtime directory (Qt's own fallback under $TMPDIR
    // refused), the lock goes to the private folder beside the settings,
    // never to the shared $TMPDIR: a link planted there is not followed, and
    // another user holding a lock there blocks nothing.
    void geteilterTempOrdnerWirdNieBenutzt() {
        QTemporaryDir geteilt;
        QVERIFY(geteilt.isValid());
        QFile::setPermissions(geteilt.path(), QFileDevice::Permissions(0x7777));
        const QByteArray tmpVorher = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(geteilt.path()));
        qunsetenv("XDG_RUNTIME_DIR");
        // A file where Qt would make its fallback runtime directory.
        QFile besetzt(geteilt.path() + "/runtime-" +
                      QString::fromLocal8Bit(getpwuid(geteuid())->pw_name));
        QVERIFY(besetzt.open(QIODevice::WriteOnly));
        besetzt.close();
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).isEmpty());

        const QString opfer = geteilt.path() + "/opfer";
        QVERIFY(QFile::link(opfer, geteilt.path() + "/tarvo-linkgenerator.lock"));
        const QString privat = laufzeit->path() + "/konfiguration/TarvoLinkGenerator";
        {
            LockDateiInstanzpruefung a(privat);
            LockDateiInstanzpruefung b(privat);
            QVERIFY(!a.andereInstanzLaeuft());
            QVERIFY(b.andereInstanzLaeuft());
            QVERIFY(!QFile::exists(opfer));
            QVERIFY(QFile::exists(privat + "/tarvo-linkgenerator.lock"));
            QCOMPARE(int(QFileInfo(privat).permissions() & 0x0077), 0);
        }

        // Another user's lock in the shared folder.
        QVERIFY(QFile::remove(geteilt.path() + "/tarvo-linkgenerator.lock"));
        const int fremd = ::open(QFile::encodeName(geteilt.path() + "/tarvo-linkgenerator.lock"),
                                 O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        QVERIFY(fremd >= 0);
        QCOMPARE(::flock(fremd, LOCK_EX | LOCK_NB), 0);
        {
            LockDateiInstanzpruefung c(privat);
            QVERIFY(!c.andereInstanzLaeuft());
        }
        ::close(fremd);
        if (tmpVorher.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tmpVorher);
    }

    // A runtime directory that is not an absolute path is ignored, as the
    // freedesktop rules say: the lock goes beside the settings, whatever the
    // working directory is.
    void relativesLaufzeitVerzeichnis() {
        QVERIFY(QDir(laufzeit->path()).mkdir("relativ"));
        const QString vorher = QDir::currentPath();
        QVERIFY(QDir::setCurrent(laufzeit->path()));
        qputenv("XDG_RUNTIME_DIR", "relativ");
        LockDateiInstanzpruefung a(ersatz());
        QVERIFY(!a.andereInstanzLaeuft());
        QCOMPARE(a.verzeichnis(), ersatz());
        QVERIFY(QDir::setCurrent(laufzeit->path() + "/relativ"));
        LockDateiInstanzpruefung b(ersatz());
        QVERIFY(b.andereInstanzLaeuft());
        QDir::setCurrent(vorher);
        QVERIFY(QDir(laufzeit->path() + "/relativ").isEmpty());
    }

    // The private folders for the channel: the lock's first, then the one
    // beside the settings; none without a lock.
    void privateVerzeichnisse() {
        LockDateiInstanzpruefung a(ersatz());
        QCOMPARE(a.privateVerzeichnisse(), QStringList());
        QVERIFY(!a.andereInstanzLaeuft());
        QCOMPARE(a.privateVerzeichnisse(), QStringList({laufzeit->path(), ersatz()}));
        // A folder beside the settings that others may write to is left out.
        QFile::setPermissions(ersatz(), QFileDevice::Permissions(0x7777));
        QCOMPARE(a.privateVerzeichnisse(), QStringList{laufzeit->path()});
    }

    // A start with a command hands its lock to the program it starts: the
    // lock stays taken throughout, and only the lock itself is taken over.
    void sperreUebergeben() {
        LockDateiInstanzpruefung aufrufer(ersatz());
        QVERIFY(!aufrufer.andereInstanzLaeuft());
        const int weitergereicht = ::dup(aufrufer.sperrDeskriptor());
        aufrufer.sperreAbgeben();
        QCOMPARE(aufrufer.sperrDeskriptor(), -1);
        QVERIFY(aufrufer.andereInstanzLaeuft());
        LockDateiInstanzpruefung gestartet(ersatz());
        QVERIFY(gestartet.sperreUebernehmen(weitergereicht));
        QVERIFY(!gestartet.andereInstanzLaeuft());
        QCOMPARE(gestartet.verzeichnis(), laufzeit->path());
        QVERIFY(::fcntl(weitergereicht, F_GETFD) & FD_CLOEXEC);
        LockDateiInstanzpruefung weitere(ersatz());
        QVERIFY(weitere.andereInstanzLaeuft());

        // The lock file opened anew does not hold the lock; another file is
        // no lock at all. Both are refused and closed.
        const int neu = ::open(QFile::encodeName(laufzeit->path() + "/tarvo-linkgenerator.lock"),
                               O_RDWR | O_CLOEXEC);
        const int andere = ::open(QFile::encodeName(laufzeit->path() + "/andere"),
                                  O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(neu >= 3 && andere >= 3);
        for (const int deskriptor : {neu, andere}) {
            LockDateiInstanzpruefung fremd(ersatz());
            QVERIFY(!fremd.sperreUebernehmen(deskriptor));
            QCOMPARE(::fcntl(deskriptor, F_GETFD), -1);
            QVERIFY(fremd.andereInstanzLaeuft());
        }
    }

    // A link at the lock's place in the runtime directory is not followed.
    void verweisAlsSperrdatei() {
        const QString ziel = laufzeit->path() + "/ziel";
        QVERIFY(QFile::link(ziel, laufzeit->path() + "/tarvo-linkgenerator.lock"));
        const QString privat = laufzeit->path() + "/konfiguration/TarvoLinkGenerator";
        LockDateiInstanzpruefung a(privat);
        LockDateiInstanzpruefung b(privat);
        QVERIFY(!a.andereInstanzLaeuft());
        QVERIFY(b.andereInstanzLaeuft());
        QVERIFY(!QFile::exists(ziel));
    }
};

QTEST_GUILESS_MAIN(TestInstanzpruefung)
#include "test_instanzpruefung.moc"
