// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/dateisicherheit.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What lies at a path, for a reason shown to the user.
QString art(mode_t modus) {
    if (S_ISDIR(modus))
        return QStringLiteral("ein Verzeichnis");
    if (S_ISFIFO(modus))
        return QStringLiteral("eine Pipe (FIFO)");
    if (S_ISCHR(modus) || S_ISBLK(modus))
        return QStringLiteral("eine Gerätedatei");
    if (S_ISSOCK(modus))
        return QStringLiteral("ein Socket");
    return QStringLiteral("etwas anderes");
}

} // namespace

QString systemGrund(int fehler) {
    return qt_error_string(fehler);
}

Dateiart dateiartPruefen(const QString& pfad, QString* grund) {
    const QByteArray name = QFile::encodeName(pfad);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0) {
        if (errno == ENOENT)
            return Dateiart::Fehlt;
        if (grund)
            *grund = systemGrund(errno);
        return Dateiart::Unbrauchbar;
    }
    if (S_ISREG(info.st_mode))
        return Dateiart::Regulaer;
    if (!S_ISLNK(info.st_mode)) {
        if (grund)
            *grund =
                QStringLiteral("Der Pfad ist %1, keine gewöhnliche Datei.").arg(art(info.st_mode));
        return Dateiart::Unbrauchbar;
    }
    // A link is as good as what it leads to; a dangling one would make the
    // first write create a file wherever it points.
    if (::stat(name.constData(), &info) != 0) {
        if (grund)
            *grund = QStringLiteral("Der Pfad ist ein Verweis, der ins Leere oder im Kreis führt "
                                    "(%1).")
                         .arg(systemGrund(errno));
        return Dateiart::Unbrauchbar;
    }
    if (S_ISREG(info.st_mode))
        return Dateiart::Regulaer;
    if (grund)
        *grund = QStringLiteral("Der Pfad ist ein Verweis auf %1, keine gewöhnliche Datei.")
                     .arg(art(info.st_mode));
    return Dateiart::Unbrauchbar;
}

bool verzeichnisPrivatAnlegen(const QString& pfad, QString* grund) {
    // From the top down, so that each missing part is made with 0700 and not
    // with whatever a library's default is.
    const QStringList teile = pfad.split(u'/', Qt::SkipEmptyParts);
    QString bisher = pfad.startsWith(u'/') ? QStringLiteral("/") : QString();
    for (const QString& teil : teile) {
        bisher += teil;
        const QByteArray name = QFile::encodeName(bisher);
        if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
            if (grund)
                *grund = systemGrund(errno);
            return false;
        }
        bisher += u'/';
    }
    struct stat info {};
    if (::stat(QFile::encodeName(pfad).constData(), &info) != 0) {
        if (grund)
            *grund = systemGrund(errno);
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        if (grund)
            *grund = systemGrund(ENOTDIR);
        return false;
    }
    return true;
}

void dateiPrivatMachen(const QString& pfad) {
    const QByteArray name = QFile::encodeName(pfad);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_uid != ::geteuid() || (info.st_mode & 077) == 0)
        return;
    ::chmod(name.constData(), 0600);
}

bool dateiLesen(const QString& pfad, QByteArray* inhalt, QString* grund) {
    inhalt->clear();
    const int datei =
        ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (datei < 0) {
        if (errno == ENOENT)
            return true;
        if (grund)
            *grund = systemGrund(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(datei, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(datei);
        if (grund)
            *grund = QStringLiteral("Der Pfad ist keine gewöhnliche Datei.");
        return false;
    }
    inhalt->resize(info.st_size);
    qsizetype gelesen = 0;
    for (;;) {
        if (gelesen == inhalt->size())
            inhalt->resize(gelesen + 65536); // grown meanwhile
        const ssize_t n = ::read(datei, inhalt->data() + gelesen, inhalt->size() - gelesen);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int fehler = errno;
            ::close(datei);
            if (grund)
                *grund = systemGrund(fehler);
            return false;
        }
        if (n == 0)
            break;
        gelesen += n;
    }
    ::close(datei);
    inhalt->resize(gelesen);
    return true;
}

bool dateiErsetzen(const QString& pfad, const QByteArray& inhalt, QString* grund) {
    const QFileInfo info(pfad);
    const QString zielName = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    const QByteArray ziel = QFile::encodeName(zielName);
    const QByteArray ordner = QFile::encodeName(QFileInfo(zielName).path());
    struct stat alt {};
    const bool gab = ::stat(ziel.constData(), &alt) == 0;
    auto fehler = [grund](int nummer) {
        if (grund)
            *grund = systemGrund(nummer);
        return false;
    };

    // Without a name until it is whole, so that a process killed meanwhile
    // leaves nothing behind; a file system without unnamed files gets a
    // named one.
    QByteArray neu;
    int datei = ::open(ordner.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (datei < 0) {
        neu = ziel + ".XXXXXX";
        datei = ::mkostemp(neu.data(), O_CLOEXEC);
        if (datei < 0)
            return fehler(errno);
    }
    auto abbrechen = [&](int nummer) {
        ::close(datei);
        if (!neu.isEmpty())
            ::unlink(neu.constData());
        return fehler(nummer);
    };
    for (qsizetype geschrieben = 0; geschrieben < inhalt.size();) {
        const ssize_t n =
            ::write(datei, inhalt.constData() + geschrieben, inhalt.size() - geschrieben);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return abbrechen(errno);
        geschrieben += n;
    }
    if (gab && ::fchmod(datei, alt.st_mode & 07777) != 0)
        return abbrechen(errno);
    // QSettings takes a file as unchanged while size and modification time
    // (in milliseconds) are: the new file must differ from the old one.
    struct stat jetzt {};
    auto millisekunden = [](const timespec& t) {
        return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    };
    if (gab && ::fstat(datei, &jetzt) == 0 &&
        millisekunden(jetzt.st_mtim) <= millisekunden(alt.st_mtim)) {
        const qint64 spaeter = millisekunden(alt.st_mtim) + 1;
        const timespec zeiten[2] = {{0, UTIME_OMIT}, {spaeter / 1000, (spaeter % 1000) * 1000000}};
        ::futimens(datei, zeiten);
    }
    if (::fsync(datei) != 0)
        return abbrechen(errno);
    if (neu.isEmpty()) {
        // A name beside the old file; the rename then replaces the old one.
        const QByteArray eigenes = "/proc/self/fd/" + QByteArray::number(datei);
        for (int versuch = 0;; ++versuch) {
            const QByteArray name =
                ziel + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
            if (::linkat(AT_FDCWD, eigenes.constData(), AT_FDCWD, name.constData(),
                         AT_SYMLINK_FOLLOW) == 0) {
                neu = name;
                break;
            }
            if (errno != EEXIST || versuch == 10)
                return abbrechen(errno);
        }
    }
    if (::close(datei) != 0) {
        const int nummer = errno;
        ::unlink(neu.constData());
        return fehler(nummer);
    }
    if (::rename(neu.constData(), ziel.constData()) != 0) {
        const int nummer = errno;
        ::unlink(neu.constData());
        return fehler(nummer);
    }
    // The new name on disk as well.
    const int verzeichnis = ::open(ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (verzeichnis >= 0) {
        ::fsync(verzeichnis);
        ::close(verzeichnis);
    }
    return true;
}
