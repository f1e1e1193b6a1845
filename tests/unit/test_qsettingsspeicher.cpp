// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/dateisicherheit.h"
#include "platform/posix/inidateiablage.h"
#include "platform/qsettings/qsettingsspeicher.h"
#include "settings/schluesseltabelle.h"

#include <QtTest>

#include <cerrno>

#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const QString app = "TarvoLinkGenerator";

// The store as the program makes it: INI files under the folder.
struct Dateispeicher : IniDateiAblage, QSettingsSpeicher {
    explicit Dateispeicher(const QString& verzeichnis = QString())
        : IniDateiAblage(verzeichnis), QSettingsSpeicher(static_cast<IniDateiAblage&>(*this)) {}
};
const QString sec = "Startup";

void dateiSchreiben(const QString& pfad, const QByteArray& inhalt) {
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
}

struct stat lstatVon(const QString& pfad) {
    struct stat info {};
    ::lstat(QFile::encodeName(pfad).constData(), &info);
    return info;
}

mode_t modus(const QString& pfad) {
    return lstatVon(pfad).st_mode & 07777;
}

// Runs teil in a child process and waits at most five seconds for it: a store
// that opened a FIFO would block there for good. The child's exit status is
// 0 when teil returned true.
bool imKindOhneHaengen(const std::function<bool()>& teil) {
    const pid_t kind = fork();
    if (kind < 0)
        return false;
    if (kind == 0)
        _exit(teil() ? 0 : 1);
    for (int i = 0; i < 100; ++i) {
        int status = 0;
        if (waitpid(kind, &status, WNOHANG) == kind)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        QThread::msleep(50);
    }
    kill(kind, SIGKILL);
    waitpid(kind, nullptr, 0);
    qWarning("the store blocked");
    return false;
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
        Dateispeicher s(dir->path());
        QVERIFY(s.schreiben(app, sec, "onTop", "Wahr"));
        QVERIFY(QFile::exists(dir->path() + "/TarvoLinkGenerator/TarvoLinkGenerator.conf"));
        QVERIFY(s.schreiben("RARudiverirerev", sec, "x", "1"));
        QVERIFY(QFile::exists(dir->path() + "/RARudiverirerev/RARudiverirerev.conf"));
    }

    void standardOrtIstXdgConfigHome() {
        Dateispeicher s;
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
            Dateispeicher s(dir->path());
            QVERIFY(s.schreiben(app, sec, "namestandards0", wert));
            QCOMPARE(s.lesen(app, sec, "namestandards0"), wert);
        }
        Dateispeicher neu(dir->path());
        QCOMPARE(neu.lesen(app, sec, "namestandards0"), wert);
    }

    void schluesselOhneRuecksichtAufGrossschreibung() {
        Dateispeicher s(dir->path());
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
        Dateispeicher vorher(dir->path());
        dateiSchreiben(vorher.dateiPfad(app), "[Startup]\nERSTERSTART=Falsch\nnamestandards2=\"A§,"
                                              "B;x\"\nliste=.jpg,.gif\nonTop=Falsch\n");
        Dateispeicher s(dir->path());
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
        Dateispeicher vorher(dir->path());
        dateiSchreiben(vorher.dateiPfad(app), inhalt);
        Dateispeicher s(dir->path());
        QCOMPARE(s.lesen(app, sec, "hotkey_keycode"), QString());
        // A damaged file is replaced by a good one at the next write.
        QVERIFY(s.schreiben(app, sec, "hotkey_keycode", "120"));
        Dateispeicher neu(dir->path());
        QCOMPARE(neu.lesen(app, sec, "hotkey_keycode"), QString("120"));
    }

    void unlesbarUndUnbeschreibbar() {
        if (geteuid() == 0)
            QSKIP("root reads and writes any file");
        Dateispeicher s(dir->path());
        QVERIFY(s.schreiben(app, sec, "onTop", "Falsch"));
        QFile::setPermissions(s.dateiPfad(app), QFileDevice::Permissions());
        Dateispeicher gesperrt(dir->path());
        QCOMPARE(gesperrt.lesen(app, sec, "onTop"), QString());
        QVERIFY(!gesperrt.schreiben(app, sec, "onTop", "Wahr"));
    }

    void dateiIstEinVerzeichnis() {
        Dateispeicher s(dir->path());
        QVERIFY(QDir().mkpath(s.dateiPfad(app)));
        QCOMPARE(s.lesen(app, sec, "onTop"), QString());
        QVERIFY(!s.schreiben(app, sec, "onTop", "Wahr"));
        QCOMPARE(s.lesen(app, sec, "namestandard"), QString());
    }

    // A FIFO at the settings path is never opened: nothing blocks, nothing is
    // read or written, and the FIFO stays.
    void fifoWirdNieGeoeffnet() {
        Dateispeicher vorher(dir->path());
        QVERIFY(QDir().mkpath(QFileInfo(vorher.dateiPfad(app)).path()));
        QCOMPARE(::mkfifo(QFile::encodeName(vorher.dateiPfad(app)).constData(), 0600), 0);
        QVERIFY(imKindOhneHaengen([this] {
            Dateispeicher s(dir->path());
            int fehler = 0;
            s.setSchreibfehlerBehandlung([&fehler](const QString&, const QString&) { ++fehler; });
            bool ok = s.lesen(app, sec, "onTop").isEmpty();
            ok = !s.schreiben(app, sec, "onTop", "Falsch") && ok;
            ok = !s.abschnittLoeschen(app, sec) && ok;
            s.stapelBeginnen();
            s.schreiben(app, sec, "a", "1");
            ok = !s.stapelBeenden() && ok;
            return ok && fehler == 1;
        }));
        QVERIFY(S_ISFIFO(lstatVon(vorher.dateiPfad(app)).st_mode));
    }

    // Links: one to a regular file is used as the file (dotfile managers make
    // them); one that leads to anything else, nowhere or in a circle makes a
    // store that is neither read nor written, and what it points at stays.
    void verweise() {
        Dateispeicher s(dir->path());
        const QString pfad = s.dateiPfad(app);
        QVERIFY(QDir().mkpath(QFileInfo(pfad).path()));
        const QString ziel = dir->path() + "/punktdateien/tarvo.conf";
        dateiSchreiben(ziel, "[Startup]\nonTop=Falsch\n");
        QVERIFY(QFile::link(ziel, pfad));
        QCOMPARE(s.lesen(app, sec, "onTop"), QString("Falsch"));
        QVERIFY(s.schreiben(app, sec, "onTop", "Wahr"));
        QVERIFY(S_ISLNK(lstatVon(pfad).st_mode));
        QCOMPARE(Dateispeicher(dir->path()).lesen(app, sec, "onTop"), QString("Wahr"));
        QSettings zielDatei(ziel, QSettings::IniFormat);
        QCOMPARE(zielDatei.value("Startup/onTop").toString(), QString("Wahr"));

        for (const QString& wohin : {dir->path() + "/fehlt/tarvo.conf", pfad}) {
            QVERIFY(QFile::remove(pfad));
            QVERIFY(QFile::link(wohin, pfad));
            Dateispeicher leer(dir->path());
            QString grund;
            leer.setSchreibfehlerBehandlung(
                [&grund](const QString&, const QString& g) { grund = g; });
            QCOMPARE(leer.lesen(app, sec, "onTop"), QString());
            QVERIFY(!leer.schreiben(app, sec, "onTop", "Falsch"));
            QVERIFY(!grund.isEmpty());
            QVERIFY(!QFile::exists(dir->path() + "/fehlt"));
            QVERIFY(S_ISLNK(lstatVon(pfad).st_mode));
        }
    }

    // A link to a device: the exit save used to replace the device by a file.
    void verweisAufGeraet() {
        if (geteuid() != 0)
            QSKIP("only root makes device nodes");
        Dateispeicher s(dir->path());
        const QString pfad = s.dateiPfad(app);
        QVERIFY(QDir().mkpath(QFileInfo(pfad).path()));
        // The null device, as a node of this test's own.
        const QString geraet = dir->path() + "/geraet";
        QCOMPARE(::mknod(QFile::encodeName(geraet).constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
        QVERIFY(QFile::link(geraet, pfad));
        QVERIFY(imKindOhneHaengen([&] {
            Dateispeicher t(dir->path());
            t.stapelBeginnen();
            t.schreiben(app, sec, "history0", "www.x.de");
            return !t.stapelBeenden() && !t.schreiben(app, sec, "a", "b") &&
                   t.lesen(app, sec, "a").isEmpty();
        }));
        QVERIFY(S_ISCHR(lstatVon(geraet).st_mode));
        QVERIFY(S_ISLNK(lstatVon(pfad).st_mode));
    }

    // The file holds the address history: the folder is made 0700, the file
    // 0600; an existing file others may read is narrowed, a private one kept.
    void privateRechte_data() {
        QTest::addColumn<int>("vorher");
        QTest::addColumn<int>("nachher");
        QTest::newRow("neu") << -1 << 0600;
        QTest::newRow("0644") << 0644 << 0600;
        QTest::newRow("0604") << 0604 << 0600;
        QTest::newRow("0660") << 0660 << 0600;
        QTest::newRow("0600 bleibt") << 0600 << 0600;
        QTest::newRow("0700 bleibt") << 0700 << 0700;
    }
    void privateRechte() {
        QFETCH(int, vorher);
        QFETCH(int, nachher);
        const mode_t maske = ::umask(022);
        Dateispeicher s(dir->path() + "/config");
        const QString pfad = s.dateiPfad(app);
        if (vorher >= 0) {
            dateiSchreiben(pfad, "[Startup]\nonTop=Falsch\n");
            QCOMPARE(::chmod(QFile::encodeName(pfad).constData(), mode_t(vorher)), 0);
            QCOMPARE(s.lesen(app, sec, "onTop"), QString("Falsch"));
            QCOMPARE(int(modus(pfad)), nachher);
        } else {
            QCOMPARE(s.lesen(app, sec, "onTop"), QString());
            QVERIFY(s.schreiben(app, sec, "onTop", "Wahr"));
            QCOMPARE(int(modus(QFileInfo(pfad).path())), 0700);
            QCOMPARE(int(modus(dir->path() + "/config")), 0700);
        }
        QVERIFY(s.schreiben(app, sec, "onTop", "Falsch") || vorher >= 0);
        QVERIFY(s.schreiben(app, sec, "onTop", "Wahr"));
        QCOMPARE(int(modus(pfad)), nachher);
        ::umask(maske);
    }

    // A write that fails is told once per store, with the file and the
    // system's reason; the program goes on and the old file stays.
    void schreibfehlerEinmalGemeldet() {
        Dateispeicher s(dir->path());
        dateiSchreiben(dir->path() + "/" + app, "kein Verzeichnis");
        QStringList gemeldet;
        s.setSchreibfehlerBehandlung([&gemeldet](const QString& datei, const QString& grund) {
            gemeldet.append(datei + " | " + grund);
        });
        QVERIFY(!s.schreiben(app, sec, "onTop", "Falsch"));
        s.stapelBeginnen();
        s.schreiben(app, sec, "a", "1");
        QVERIFY(!s.stapelBeenden());
        QCOMPARE(gemeldet.size(), 1);
        QCOMPARE(gemeldet.first(), s.dateiPfad(app) + " | " + qt_error_string(ENOTDIR));
    }

    // A batch goes to disk as one replacement of the file when it ends; its
    // writes are read back before that.
    void stapelErsetztDieDateiEinmal() {
        Dateispeicher s(dir->path());
        QVERIFY(s.schreiben(app, sec, "abgestuerzt", "vielleicht"));
        const ino_t vorher = lstatVon(s.dateiPfad(app)).st_ino;
        s.stapelBeginnen();
        s.stapelBeginnen(); // nested: the outermost end writes
        for (int i = 0; i < 30; ++i)
            QVERIFY(s.schreiben(app, sec, QString("k%1").arg(i), QString::number(i)));
        QVERIFY(s.schreiben(app, sec, "abgestuerzt", ""));
        QCOMPARE(s.lesen(app, sec, "k7"), QString("7"));
        QVERIFY(s.stapelBeenden());
        QCOMPARE(lstatVon(s.dateiPfad(app)).st_ino, vorher);
        QFile datei(s.dateiPfad(app));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QVERIFY(!datei.readAll().contains("k7"));
        QVERIFY(s.stapelBeenden());
        QVERIFY(lstatVon(s.dateiPfad(app)).st_ino != vorher);
        Dateispeicher neu(dir->path());
        QCOMPARE(neu.lesen(app, sec, "k29"), QString("29"));
        QCOMPARE(neu.lesen(app, sec, "abgestuerzt"), QString());
        // A batch of values already stored writes nothing.
        const ino_t danach = lstatVon(s.dateiPfad(app)).st_ino;
        s.stapelBeginnen();
        QVERIFY(s.schreiben(app, sec, "k3", "3"));
        QVERIFY(s.stapelBeenden());
        QCOMPARE(lstatVon(s.dateiPfad(app)).st_ino, danach);
    }

    // Killed before a batch ends: the old file, whole; after: the new one.
    void stapelUebersteht_kill9_data() {
        QTest::addColumn<bool>("beendet");
        QTest::newRow("im Stapel getötet") << false;
        QTest::newRow("nach dem Stapel getötet") << true;
    }
    void stapelUebersteht_kill9() {
        QFETCH(bool, beendet);
        {
            Dateispeicher s(dir->path());
            QVERIFY(s.schreiben(app, sec, "abgestuerzt", "vielleicht"));
            QVERIFY(s.schreiben(app, sec, "history0", "alt"));
        }
        const pid_t kind = fork();
        QVERIFY(kind >= 0);
        if (kind == 0) {
            Dateispeicher s(dir->path());
            s.stapelBeginnen();
            s.schreiben(app, sec, "history0", "neu");
            s.schreiben(app, sec, "abgestuerzt", "");
            if (beendet)
                s.stapelBeenden();
            raise(SIGKILL);
            _exit(0);
        }
        int status = 0;
        QCOMPARE(waitpid(kind, &status, 0), kind);
        QVERIFY(WIFSIGNALED(status));
        Dateispeicher s(dir->path());
        QCOMPARE(s.lesen(app, sec, "history0"), QString(beendet ? "neu" : "alt"));
        QCOMPARE(s.lesen(app, sec, "abgestuerzt"), QString(beendet ? "" : "vielleicht"));
    }

    // Deleting a section inside a batch, the file left empty is removed at its end.
    void abschnittLoeschenImStapel() {
        Dateispeicher s(dir->path());
        QVERIFY(s.schreiben(app, sec, "a", "1"));
        s.stapelBeginnen();
        QVERIFY(!s.abschnittLoeschen("RARudiverirerev", sec));
        QVERIFY(s.abschnittLoeschen(app, sec));
        QCOMPARE(s.lesen(app, sec, "a"), QString());
        QVERIFY(QFile::exists(s.dateiPfad(app)));
        QVERIFY(s.stapelBeenden());
        QVERIFY(!QFile::exists(s.dateiPfad(app)));
        QVERIFY(!QFile::exists(s.dateiPfad("RARudiverirerev")));
        QVERIFY(!QDir(dir->path() + "/RARudiverirerev").exists());
    }

    // A write replaces the file atomically (a new inode); writing the value that
    // is stored already leaves the file alone.
    void unveraenderterWertWirdNichtGeschrieben() {
        Dateispeicher s(dir->path());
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
        QCOMPARE(Dateispeicher(dir->path()).lesen(app, sec, "onTop"), QString("Falsch"));
        // Another spelling is written, so that only one stays.
        QVERIFY(s.schreiben(app, sec, "ONTOP", "Falsch"));
        QSettings roh(s.dateiPfad(app), QSettings::IniFormat);
        roh.beginGroup(sec);
        QCOMPARE(roh.childKeys(), QStringList{"ONTOP"});
    }

    void abschnittLoeschen() {
        Dateispeicher s(dir->path());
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
        QCOMPARE(Dateispeicher(dir->path()).lesen(app, sec, "a"), QString("3"));
    }

    // Every write is on disk when the call returns: a process killed right after
    // it loses nothing.
    void schreibenUebersteht_kill9() {
        const pid_t kind = fork();
        QVERIFY(kind >= 0);
        if (kind == 0) {
            Dateispeicher s(dir->path());
            s.schreiben(app, sec, "abgestuerzt", "vielleicht");
            s.schreiben(app, sec, "namestandard", "phpBB");
            raise(SIGKILL);
            _exit(0);
        }
        int status = 0;
        QCOMPARE(waitpid(kind, &status, 0), kind);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGKILL);
        Dateispeicher s(dir->path());
        QCOMPARE(s.lesen(app, sec, "abgestuerzt"), QString("vielleicht"));
        QCOMPARE(s.lesen(app, sec, "namestandard"), QString("phpBB"));
    }

    // A folder that another user owns or may change, or a link of another
    // user on the way to the file: that user could turn the way to any file
    // of this user, which a write would replace. Nothing is read through it
    // or written there; the write is reported once, with the reason, and the
    // private file at the end of the way stays as it was.
    void fremderOrdnerOderVerweis_data() {
        QTest::addColumn<int>("ordnerBesitzer"); // -1: this user
        QTest::addColumn<int>("ordnerRechte");
        QTest::addColumn<int>("ordnerVerweisBesitzer"); // -2: no link, -1: this user
        QTest::addColumn<int>("dateiVerweisBesitzer");
        QTest::addColumn<int>("zielRechte"); // of the folder the file's link leads into
        QTest::addColumn<QString>("grund");
        QTest::newRow("Ordner eines anderen")
            << 65534 << 0755 << -2 << 65534 << 0700 << "gehört einem anderen Benutzer.";
        QTest::newRow("Ordner, den andere ändern dürfen")
            << -1 << 0777 << -2 << -1 << 0700 << "dürfen auch andere Benutzer ändern.";
        QTest::newRow("Verweis eines anderen")
            << -1 << 0700 << -2 << 65534 << 0700 << "ist ein Verweis eines anderen Benutzers.";
        QTest::newRow("Ordner als Verweis eines anderen")
            << -1 << 0700 << 65534 << -1 << 0700 << "ist ein Verweis eines anderen Benutzers.";
        QTest::newRow("Verweis in einen Ordner, den andere ändern dürfen")
            << -1 << 0700 << -2 << -1 << 0777 << "dürfen auch andere Benutzer ändern.";
    }
    void fremderOrdnerOderVerweis() {
        QFETCH(int, ordnerBesitzer);
        QFETCH(int, ordnerRechte);
        QFETCH(int, ordnerVerweisBesitzer);
        QFETCH(int, dateiVerweisBesitzer);
        QFETCH(int, zielRechte);
        QFETCH(QString, grund);
        if ((ordnerBesitzer >= 0 || ordnerVerweisBesitzer >= 0 || dateiVerweisBesitzer >= 0) &&
            geteuid() != 0)
            QSKIP("only root gives a file to another user");
        auto besitzerSetzen = [](const QString& pfad, int besitzer) {
            return besitzer < 0 ||
                   ::lchown(QFile::encodeName(pfad).constData(), besitzer, besitzer) == 0;
        };
        auto rechteSetzen = [](const QString& pfad, int rechte) {
            return ::chmod(QFile::encodeName(pfad).constData(), mode_t(rechte)) == 0;
        };
        Dateispeicher s(dir->path());
        const QString pfad = s.dateiPfad(app);
        const QString ordner =
            ordnerVerweisBesitzer == -2 ? QFileInfo(pfad).path() : dir->path() + "/wirklich";
        QVERIFY(QDir().mkpath(ordner));
        if (ordnerVerweisBesitzer != -2) {
            QVERIFY(QFile::link(ordner, QFileInfo(pfad).path()));
            QVERIFY(besitzerSetzen(QFileInfo(pfad).path(), ordnerVerweisBesitzer));
        }
        const QString ziel = dir->path() + "/ziel";
        QVERIFY(QDir().mkpath(ziel));
        QVERIFY(rechteSetzen(ziel, zielRechte));
        const QString geheim = ziel + "/geheim";
        const QByteArray inhalt = "[Startup]\nonTop=Falsch\n";
        dateiSchreiben(geheim, inhalt);
        QVERIFY(rechteSetzen(geheim, 0600));
        QVERIFY(QFile::link(geheim, pfad));
        QVERIFY(besitzerSetzen(pfad, dateiVerweisBesitzer));
        QVERIFY(rechteSetzen(ordner, ordnerRechte));
        QVERIFY(besitzerSetzen(ordner, ordnerBesitzer));

        QStringList gemeldet;
        s.setSchreibfehlerBehandlung([&gemeldet](const QString& datei, const QString& g) {
            gemeldet.append(datei + " | " + g);
        });
        QCOMPARE(s.lesen(app, sec, "onTop"), QString());
        QVERIFY(!s.schreiben(app, sec, "history0", "www.x.de"));
        s.stapelBeginnen();
        s.schreiben(app, sec, "abgestuerzt", "");
        QVERIFY(!s.stapelBeenden());
        QVERIFY(!s.abschnittLoeschen(app, sec));
        QCOMPARE(gemeldet.size(), 1);
        QVERIFY2(gemeldet.first().startsWith(pfad + " | ") && gemeldet.first().endsWith(grund),
                 qPrintable(gemeldet.first()));
        QFile danach(geheim);
        QVERIFY(danach.open(QIODevice::ReadOnly));
        QCOMPARE(danach.readAll(), inhalt);
        QCOMPARE(int(modus(geheim)), 0600);
        // The same way, all of it this user's and closed to others, is used.
        QVERIFY(besitzerSetzen(pfad, int(geteuid())));
        QVERIFY(besitzerSetzen(ordner, int(geteuid())));
        QVERIFY(rechteSetzen(ordner, 0700));
        QVERIFY(rechteSetzen(ziel, 0700));
        if (ordnerVerweisBesitzer != -2)
            QVERIFY(besitzerSetzen(QFileInfo(pfad).path(), int(geteuid())));
        Dateispeicher eigener(dir->path());
        QCOMPARE(eigener.lesen(app, sec, "onTop"), QString("Falsch"));
        QVERIFY(eigener.schreiben(app, sec, "history0", "www.x.de"));
        QCOMPARE(Dateispeicher(dir->path()).lesen(app, sec, "history0"), QString("www.x.de"));
    }

    // Between looking at the file and opening it, another process puts a FIFO
    // (or a link to one) in its place: at the first look, which reads, or at
    // the opening of a write. What is opened is what counts: nothing blocks,
    // the FIFO is neither read nor written, and the write is reported.
    void vertauschtZwischenPruefungUndOeffnen_data() {
        QTest::addColumn<bool>("verweis");
        QTest::addColumn<int>("beim"); // 1: the read, 2: the write
        QTest::newRow("FIFO beim Lesen") << false << 1;
        QTest::newRow("FIFO beim Schreiben") << false << 2;
        QTest::newRow("Verweis auf eine FIFO beim Lesen") << true << 1;
        QTest::newRow("Verweis auf eine FIFO beim Schreiben") << true << 2;
    }
    void vertauschtZwischenPruefungUndOeffnen() {
        QFETCH(bool, verweis);
        QFETCH(int, beim);
        const QString pfad = Dateispeicher(dir->path()).dateiPfad(app);
        dateiSchreiben(pfad, "[Startup]\nonTop=Falsch\n");
        const QString fifo = verweis ? dir->path() + "/fifo" : pfad;
        QVERIFY(imKindOhneHaengen([&] {
            int blicke = 0;
            setPruefungsnaht([&](const QString& geprueft) {
                if (geprueft != pfad || ++blicke != beim)
                    return;
                const QByteArray name = QFile::encodeName(pfad);
                const QByteArray ziel = QFile::encodeName(fifo);
                // A swap that fails fails the test.
                if (::unlink(name.constData()) != 0 || ::mkfifo(ziel.constData(), 0600) != 0 ||
                    (verweis && ::symlink(ziel.constData(), name.constData()) != 0))
                    blicke = -100;
            });
            Dateispeicher s(dir->path());
            int fehler = 0;
            s.setSchreibfehlerBehandlung([&fehler](const QString&, const QString&) { ++fehler; });
            const QString gelesen = s.lesen(app, sec, "onTop");
            const bool geschrieben = s.schreiben(app, sec, "onTop", "Wahr");
            return blicke >= beim && gelesen == (beim == 1 ? "" : "Falsch") && !geschrieben &&
                   fehler == 1;
        }));
        setPruefungsnaht(nullptr);
        QVERIFY(S_ISFIFO(lstatVon(fifo).st_mode));
    }

    // Every key of the key table, in the spelling the program writes it, goes
    // into the file and is read back: the file takes every name of the table.
    void jederSchluesselDerTabelle() {
        auto wert = [](Schluessel k, int nummer) {
            return QStringLiteral("%1;%2 ä,=").arg(int(k)).arg(nummer);
        };
        {
            Dateispeicher s(dir->path());
            Schreibstapel stapel(s);
            for (int i = 0; i <= int(Schluessel::hoehe); ++i) {
                for (const int nummer : nummern(Schluessel(i)))
                    QVERIFY(schreiben(s, Schluessel(i), wert(Schluessel(i), nummer), nummer));
            }
            QVERIFY(stapel.beenden());
        }
        Dateispeicher neu(dir->path());
        for (int i = 0; i <= int(Schluessel::hoehe); ++i) {
            for (const int nummer : nummern(Schluessel(i)))
                QCOMPARE(lesen(neu, Schluessel(i), nummer), wert(Schluessel(i), nummer));
        }
    }

    // What another process changed counts: a value this store read, changed
    // by another since, is written again.
    void vonAnderenGeaendert() {
        Dateispeicher erster(dir->path());
        QVERIFY(erster.schreiben(app, sec, "onTop", "Falsch"));
        QCOMPARE(erster.lesen(app, sec, "onTop"), QString("Falsch"));
        QVERIFY(Dateispeicher(dir->path()).schreiben(app, sec, "onTop", "Wahr"));
        QVERIFY(erster.schreiben(app, sec, "onTop", "Falsch"));
        QCOMPARE(Dateispeicher(dir->path()).lesen(app, sec, "onTop"), QString("Falsch"));
    }

    // A second process writes while the first holds the file open; the first's
    // later writes keep what the second wrote.
    void zweiProzesseTeilenSichDieDatei() {
        Dateispeicher erster(dir->path());
        QVERIFY(erster.schreiben(app, sec, "onTop", "Falsch"));
        {
            Dateispeicher zweiter(dir->path());
            QVERIFY(zweiter.schreiben(app, sec, "einstellungenResetten", "Wahr"));
        }
        QVERIFY(erster.schreiben(app, sec, "abgestuerzt", ""));
        Dateispeicher danach(dir->path());
        QCOMPARE(danach.lesen(app, sec, "einstellungenResetten"), QString("Wahr"));
        QCOMPARE(danach.lesen(app, sec, "onTop"), QString("Falsch"));
    }
};

QTEST_GUILESS_MAIN(TestQSettingsSpeicher)
#include "test_qsettingsspeicher.moc"
