// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/instanzpruefung.h"

#include <QtTest>

class TestInstanzpruefung : public QObject {
    Q_OBJECT

    QTemporaryDir* laufzeit = nullptr;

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
        auto erste = std::make_unique<LockDateiInstanzpruefung>();
        QVERIFY(!erste->andereInstanzLaeuft());
        QVERIFY(!erste->andereInstanzLaeuft()); // asking again changes nothing
        LockDateiInstanzpruefung zweite;
        QVERIFY(zweite.andereInstanzLaeuft());
        LockDateiInstanzpruefung dritte;
        QVERIFY(dritte.andereInstanzLaeuft());
        erste.reset();
        LockDateiInstanzpruefung danach;
        QVERIFY(!danach.andereInstanzLaeuft());
    }

    // Of the instances started while the first runs, one at a time may tell
    // the user; the right passes on when that one ends.
    void meldungNurEinmal() {
        LockDateiInstanzpruefung erste;
        QVERIFY(!erste.andereInstanzLaeuft());
        auto zweite = std::make_unique<LockDateiInstanzpruefung>();
        QVERIFY(zweite->andereInstanzLaeuft());
        QVERIFY(zweite->meldungUebernehmen());
        QVERIFY(zweite->meldungUebernehmen()); // asking again keeps it
        LockDateiInstanzpruefung dritte;
        QVERIFY(dritte.andereInstanzLaeuft());
        QVERIFY(!dritte.meldungUebernehmen());
        QVERIFY(QFileInfo(laufzeit->path() + "/tarvo-linkgenerator-meldung.lock").isFile());
        zweite.reset();
        LockDateiInstanzpruefung vierte;
        QVERIFY(vierte.andereInstanzLaeuft());
        QVERIFY(vierte.meldungUebernehmen());
    }

    // A box lock that cannot be made: every instance asks, as before.
    void meldungOhneSperrdatei() {
        QVERIFY(QDir(laufzeit->path()).mkdir("tarvo-linkgenerator-meldung.lock"));
        LockDateiInstanzpruefung erste;
        QVERIFY(!erste.andereInstanzLaeuft());
        LockDateiInstanzpruefung zweite;
        LockDateiInstanzpruefung dritte;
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
        LockDateiInstanzpruefung neu;
        QVERIFY(!neu.andereInstanzLaeuft());
        LockDateiInstanzpruefung weitere;
        QVERIFY(weitere.andereInstanzLaeuft());
    }

    // A lock file that cannot be opened: the program starts.
    void unlesbareSperrdatei() {
        QVERIFY(QDir(laufzeit->path()).mkdir("tarvo-linkgenerator.lock"));
        LockDateiInstanzpruefung a;
        QVERIFY(!a.andereInstanzLaeuft());
    }

    // An unusable runtime directory does not stop the program: Qt falls back to
    // a directory of its own, where the check goes on working.
    void unbrauchbaresLaufzeitVerzeichnis() {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit->path() + "/fehlt/auch"));
        QFile datei(laufzeit->path() + "/fehlt");
        QVERIFY(datei.open(QIODevice::WriteOnly)); // a file where the directory should be
        datei.close();
        LockDateiInstanzpruefung a;
        LockDateiInstanzpruefung b;
        QVERIFY(!a.andereInstanzLaeuft());
        QVERIFY(b.andereInstanzLaeuft());
    }
};

QTEST_GUILESS_MAIN(TestInstanzpruefung)
#include "test_instanzpruefung.moc"
