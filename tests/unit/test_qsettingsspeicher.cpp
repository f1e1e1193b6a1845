// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qsettingsspeicher.h"

#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const QString app = "TarvoLinkGenerator";
const QString sec = "Startup";

void dateiSchreiben(const QString& pfad, const QByteArray& inhalt) {
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
}
} // namespace

class TestQSettingsSpeicher : public QObject {
    Q_OBJECT

    QTemporaryDir* dir = nullptr;

private slots:
    void init() {
        dir = new QTemporaryDir;
        QVERIFY(dir->isValid());
    }
    void cleanup() { delete dir; }

    void ortDerDatei() {
        QSettingsSpeicher s(dir->path());
        QVERIFY(s.schreiben(app, sec, "onTop", "Wahr"));
        QVERIFY(QFile::exists(dir->path() + "/TarvoLinkGenerator/TarvoLinkGenerator.conf"));
        QVERIFY(s.schreiben("RARudiverirerev", sec, "x", "1"));
        QVERIFY(QFile::exists(dir->path() + "/RARudiverirerev/RARudiverirerev.conf"));
    }

    void standardOrtIstXdgConfigHome() {
        QSettingsSpeicher s;
        QCOMPARE(s.dateiPfad(app),
                 QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                     "/TarvoLinkGenerator/TarvoLinkGenerator.conf");
    }

    void werteUeberstehenDieRundreise_data() {
        QTest::addColumn<QString>("wert");
        QTest::newRow("Link-Standard mit §,")
            << R"(Standard HTML;<a href="%URL" target="_blank">%ALTURL</a>;x§,y)";
        QTest::newRow("Umlaute") << "Grüße, äöüß €";
        QTest::newRow("Komma und Semikolon") << "a,b;c";
        QTest::newRow("Gleichheitszeichen und Raute") << "a=b #c ;d";
        QTest::newRow("Anfuehrungszeichen und Backslash") << R"("a\b" \n)";
        QTest::newRow("at-Zeichen") << "@Invalid()";
        QTest::newRow("Leerzeichen am Rand") << "  a  ";
        QTest::newRow("Zeilenumbruch") << "a\r\nb";
        QTest::newRow("leer") << "";
    }
    void werteUeberstehenDieRundreise() {
        QFETCH(QString, wert);
        {
            QSettingsSpeicher s(dir->path());
            QVERIFY(s.schreiben(app, sec, "namestandards0", wert));
            QCOMPARE(s.lesen(app, sec, "namestandards0"), wert);
        }
        QSettingsSpeicher neu(dir->path());
        QCOMPARE(neu.lesen(app, sec, "namestandards0"), wert);
    }

    void schluesselOhneRuecksichtAufGrossschreibung() {
        QSettingsSpeicher s(dir->path());
        QVERIFY(s.schreiben(app, sec, "ersterstart", "Falsch"));
        QCOMPARE(s.lesen(app, sec, "ersterStart"), QString("Falsch"));
        QVERIFY(s.schreiben(app, sec, "altText", "a"));
        QCOMPARE(s.lesen(app, sec, "alttext"), QString("a"));
        // Writing under another spelling replaces the value, it does not add a second key.
        QVERIFY(s.schreiben(app, sec, "ALTTEXT", "b"));
        QCOMPARE(s.lesen(app, sec, "altText"), QString("b"));
        QSettings roh(s.dateiPfad(app), QSettings::IniFormat);
        roh.beginGroup(sec);
        QCOMPARE(roh.childKeys().filter("alttext", Qt::CaseInsensitive), QStringList{"ALTTEXT"});
    }

    void vonHandGeschriebeneDatei() {
        QSettingsSpeicher vorher(dir->path());
        dateiSchreiben(vorher.dateiPfad(app), "[Startup]\nERSTERSTART=Falsch\nnamestandards2=\"A§,"
                                              "B;x\"\nliste=.jpg,.gif\nonTop=Falsch\n");
        QSettingsSpeicher s(dir->path());
        QCOMPARE(s.lesen(app, sec, "ersterStart"), QString("Falsch"));
        QCOMPARE(s.lesen(app, sec, "onTop"), QString("Falsch"));
        // An unquoted comma makes QSettings see a list; the text comes back whole.
        QCOMPARE(s.lesen(app, sec, "namestandards2"), QString("A§,B;x"));
        QCOMPARE(s.lesen(app, sec, "liste"), QString(".jpg,.gif"));
        QCOMPARE(s.lesen(app, sec, "gibtEsNicht"), QString());
    }

    void kaputteDateienGebenLeereWerte_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QByteArray zufall;
        quint32 z = 12345;
        for (int i = 0; i < 4096; ++i) {
            z = z * 1103515245u + 12345u;
            zufall.append(char(z >> 24));
        }
        QTest::newRow("Zufallsbytes") << zufall;
        QTest::newRow("abgeschnitten") << QByteArray("[Startup]\nonTop=\"Fal");
        QTest::newRow("leer") << QByteArray();
        QTest::newRow("nur Klammern") << QByteArray("[[[[\n]]]]\n=\n==\n@\n");
    }
    void kaputteDateienGebenLeereWerte() {
        QFETCH(QByteArray, inhalt);
        QSettingsSpeicher vorher(dir->path());
        dateiSchreiben(vorher.dateiPfad(app), inhalt);
        QSettingsSpeicher s(dir->path());
        QCOMPARE(s.lesen(app, sec, "hotkey_keycode"), QString());
        // A damaged file is replaced by a good one at the next write.
        QVERIFY(s.schreiben(app, sec, "hotkey_keycode", "120"));
        QSettingsSpeicher neu(dir->path());
        QCOMPARE(neu.lesen(app, sec, "hotkey_keycode"), QString("120"));
    }

    void unlesbarUndUnbeschreibbar() {
        if (geteuid() == 0)
            QSKIP("root reads and writes any file");
        QSettingsSpeicher s(dir->path());
        QVERIFY(s.schreiben(app, sec, "onTop", "Falsch"));
        QFile::setPermissions(s.dateiPfad(app), QFileDevice::Permissions());
        QSettingsSpeicher gesperrt(dir->path());
        QCOMPARE(gesperrt.lesen(app, sec, "onTop"), QString());
        QVERIFY(!gesperrt.schreiben(app, sec, "onTop", "Wahr"));
    }

    void dateiIstEinVerzeichnis() {
        QSettingsSpeicher s(dir->path());
        QVERIFY(QDir().mkpath(s.dateiPfad(app)));
        QCOMPARE(s.lesen(app, sec, "onTop"), QString());
        QVERIFY(!s.schreiben(app, sec, "onTop", "Wahr"));
        QCOMPARE(s.lesen(app, sec, "namestandard"), QString());
    }

    // A write replaces the file atomically (a new inode); writing the value that
    // is stored already leaves the file alone.
    void unveraenderterWertWirdNichtGeschrieben() {
        QSettingsSpeicher s(dir->path());
        auto inode = [&] {
            struct stat info {};
            return ::stat(QFile::encodeName(s.dateiPfad(app)).constData(), &info) == 0 ? info.st_ino
                                                                                       : ino_t(0);
        };
        QVERIFY(s.schreiben(app, sec, "onTop", "Wahr"));
        const ino_t erster = inode();
        QVERIFY(s.schreiben(app, sec, "onTop", "Wahr"));
        QCOMPARE(inode(), erster);
        QVERIFY(s.schreiben(app, sec, "onTop", "Falsch"));
        QVERIFY(inode() != erster);
        QCOMPARE(QSettingsSpeicher(dir->path()).lesen(app, sec, "onTop"), QString("Falsch"));
        // Another spelling is written, so that only one stays.
        QVERIFY(s.schreiben(app, sec, "ONTOP", "Falsch"));
        QSettings roh(s.dateiPfad(app), QSettings::IniFormat);
        roh.beginGroup(sec);
        QCOMPARE(roh.childKeys(), QStringList{"ONTOP"});
    }

    void abschnittLoeschen() {
        QSettingsSpeicher s(dir->path());
        QVERIFY(!s.abschnittLoeschen("RARudiverirerev", sec));
        QVERIFY(!QFile::exists(s.dateiPfad("RARudiverirerev")));

        QVERIFY(s.schreiben(app, sec, "a", "1"));
        QVERIFY(s.schreiben(app, "Anderer", "b", "2"));
        QVERIFY(s.abschnittLoeschen(app, sec));
        QCOMPARE(s.lesen(app, sec, "a"), QString());
        QCOMPARE(s.lesen(app, "Anderer", "b"), QString("2"));
        QVERIFY(s.abschnittLoeschen(app, "Anderer"));
        QVERIFY(!QFile::exists(s.dateiPfad(app)));
        // The store works on after its file is gone.
        QVERIFY(s.schreiben(app, sec, "a", "3"));
        QCOMPARE(QSettingsSpeicher(dir->path()).lesen(app, sec, "a"), QString("3"));
    }

    // Every write is on disk when the call returns: a process killed right after
    // it loses nothing.
    void schreibenUebersteht_kill9() {
        const pid_t kind = fork();
        QVERIFY(kind >= 0);
        if (kind == 0) {
            QSettingsSpeicher s(dir->path());
            s.schreiben(app, sec, "abgestuerzt", "vielleicht");
            s.schreiben(app, sec, "namestandard", "phpBB");
            raise(SIGKILL);
            _exit(0);
        }
        int status = 0;
        QCOMPARE(waitpid(kind, &status, 0), kind);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGKILL);
        QSettingsSpeicher s(dir->path());
        QCOMPARE(s.lesen(app, sec, "abgestuerzt"), QString("vielleicht"));
        QCOMPARE(s.lesen(app, sec, "namestandard"), QString("phpBB"));
    }

    // A second process writes while the first holds the file open; the first's
    // later writes keep what the second wrote.
    void zweiProzesseTeilenSichDieDatei() {
        QSettingsSpeicher erster(dir->path());
        QVERIFY(erster.schreiben(app, sec, "onTop", "Falsch"));
        {
            QSettingsSpeicher zweiter(dir->path());
            QVERIFY(zweiter.schreiben(app, sec, "einstellungenResetten", "Wahr"));
        }
        QVERIFY(erster.schreiben(app, sec, "abgestuerzt", ""));
        QSettingsSpeicher danach(dir->path());
        QCOMPARE(danach.lesen(app, sec, "einstellungenResetten"), QString("Wahr"));
        QCOMPARE(danach.lesen(app, sec, "onTop"), QString("Falsch"));
    }
};

QTEST_GUILESS_MAIN(TestQSettingsSpeicher)
#include "test_qsettingsspeicher.moc"
