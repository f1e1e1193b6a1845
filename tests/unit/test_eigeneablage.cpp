// SPDX-License-Identifier: GPL-3.0-or-later
// The store on QSettings' own places and writes, as a platform without files
// of its own uses it (the registry under Windows); here on INI files below a
// temporary folder. What is tested links Qt Core alone.
#include "platform/qsettings/eigeneablage.h"
#include "platform/qsettings/qsettingsspeicher.h"

#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

namespace {
const QString app = "TarvoLinkGenerator";
const QString sec = "Startup";
} // namespace

class TestEigeneAblage : public QObject {
    Q_OBJECT

    QTemporaryDir* dir = nullptr;
    QSettingsEigeneAblage ablage{QSettings::IniFormat};

    // What another program sees, read anew.
    QString gespeichert(const QString& schluessel) {
        return QSettings(QSettings::IniFormat, QSettings::UserScope, app)
            .value(sec + u'/' + schluessel)
            .toString();
    }

private slots:
    void init() {
        dir = new QTemporaryDir;
        QVERIFY(dir->isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir->path());
    }
    void cleanup() { delete dir; }

    void schreibenUndLesen() {
        QSettingsSpeicher s(ablage);
        QVERIFY(s.schreiben(app, sec, "ersterstart", "Falsch"));
        QVERIFY(s.schreiben(app, sec, "namestandards0", "a§,b;c"));
        QCOMPARE(gespeichert("ersterstart"), QString("Falsch"));
        QSettingsSpeicher neu(ablage);
        QCOMPARE(neu.lesen(app, sec, "ersterStart"), QString("Falsch"));
        QCOMPARE(neu.lesen(app, sec, "namestandards0"), QString("a§,b;c"));
        // Another spelling replaces the value, it does not add a second key.
        QVERIFY(neu.schreiben(app, sec, "ERSTERSTART", "Wahr"));
        QSettings roh(QSettings::IniFormat, QSettings::UserScope, app);
        roh.beginGroup(sec);
        QCOMPARE(roh.childKeys().filter("ersterstart", Qt::CaseInsensitive),
                 QStringList{"ERSTERSTART"});
        QCOMPARE(neu.lesen(app, sec, "ersterStart"), QString("Wahr"));
    }

    // A batch reaches the settings when its outermost end comes, and is read
    // back before.
    void stapel() {
        QSettingsSpeicher s(ablage);
        QVERIFY(s.schreiben(app, sec, "abgestuerzt", "vielleicht"));
        s.stapelBeginnen();
        s.stapelBeginnen();
        QVERIFY(s.schreiben(app, sec, "history0", "www.a.de"));
        QVERIFY(s.schreiben(app, sec, "abgestuerzt", ""));
        QCOMPARE(s.lesen(app, sec, "history0"), QString("www.a.de"));
        QVERIFY(s.stapelBeenden());
        QCOMPARE(gespeichert("history0"), QString());
        QVERIFY(s.stapelBeenden());
        QCOMPARE(gespeichert("history0"), QString("www.a.de"));
        QCOMPARE(gespeichert("abgestuerzt"), QString());

        // Changed by another process since (in this one, every QSettings of
        // a file shares what it read): the value this store read before is
        // written again.
        QCOMPARE(s.lesen(app, sec, "history0"), QString("www.a.de"));
        const pid_t kind = fork();
        QVERIFY(kind >= 0);
        if (kind == 0) {
            QSettings anderer(QSettings::IniFormat, QSettings::UserScope, app);
            anderer.setValue(sec + "/history0", "x");
            anderer.sync();
            _exit(anderer.status() == QSettings::NoError ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(waitpid(kind, &status, 0), kind);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QVERIFY(s.schreiben(app, sec, "history0", "www.a.de"));
        QCOMPARE(gespeichert("history0"), QString("www.a.de"));
    }

    void abschnittLoeschen() {
        QSettingsSpeicher s(ablage);
        QVERIFY(!s.abschnittLoeschen(app, sec));
        QVERIFY(s.schreiben(app, sec, "a", "1"));
        QVERIFY(s.schreiben(app, "Anderer", "b", "2"));
        QVERIFY(s.abschnittLoeschen(app, sec));
        QCOMPARE(s.lesen(app, sec, "a"), QString());
        QCOMPARE(s.lesen(app, "Anderer", "b"), QString("2"));
        QCOMPARE(gespeichert("a"), QString());
    }

    // A write that fails is told once, with where the settings are and why.
    void fehlschlagEinmalGemeldet() {
        const QString keinOrdner = dir->filePath("keinOrdner");
        QFile datei(keinOrdner);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.close();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, keinOrdner);
        QSettingsSpeicher s(ablage);
        QStringList gemeldet;
        s.setSchreibfehlerBehandlung([&gemeldet](const QString& ort, const QString& grund) {
            gemeldet.append(ort + " | " + grund);
        });
        QVERIFY(!s.schreiben(app, sec, "a", "1"));
        s.stapelBeginnen();
        s.schreiben(app, sec, "b", "2");
        QVERIFY(!s.stapelBeenden());
        QCOMPARE(gemeldet.size(), 1);
        QVERIFY2(gemeldet.first().startsWith(ablage.ort(app) + " | ") &&
                     gemeldet.first().size() > ablage.ort(app).size() + 3,
                 qPrintable(gemeldet.first()));
    }
};

QTEST_GUILESS_MAIN(TestEigeneAblage)
#include "test_eigeneablage.moc"
