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
