/*
 * Checks and prepares paths with POSIX calls and puts a German reason into grund on failure, where
 * grund is not null. dateiartPruefen sorts a path into missing, regular or unusable.
 * verzeichnisPrivatAnlegen creates each missing directory level with mode 0700. dateiPrivatMachen
 * narrows the effective user's regular file to 0600.
 */
#include "platform/dateisicherheit.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Names the reason for anything that is not a regular file, judged by the type bits of the mode.
QString artBeschreibung(mode_t modus) {
    if (S_ISDIR(modus))
        return QStringLiteral("ist ein Verzeichnis, keine gewöhnliche Datei");
    if (S_ISFIFO(modus))
        return QStringLiteral("ist eine Pipe (FIFO), keine gewöhnliche Datei");
    if (S_ISCHR(modus) || S_ISBLK(modus))
        return QStringLiteral("ist eine Gerätedatei, keine gewöhnliche Datei");
    if (S_ISSOCK(modus))
        return QStringLiteral("ist ein Socket, keine gewöhnliche Datei");
    return QStringLiteral("ist keine gewöhnliche Datei");
}

} // namespace

QString systemGrund(int fehler) {
    return qt_error_string(fehler);
}

Dateiart dateiartPruefen(const QString& pfad, QString* grund) {
    const QByteArray name = QFile::encodeName(pfad);
    struct stat info {};
    // lstat comes first, so that a link is seen as a link and not as its target.
    if (::lstat(name.constData(), &info) != 0) {
        // Only a missing entry gives Fehlt; any other failure, such as a denied permission, gives
        // Unbrauchbar.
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
            *grund = artBeschreibung(info.st_mode);
        return Dateiart::Unbrauchbar;
    }
    // A link is as good as what it leads to; a dangling one would make the
    // first write create a file wherever it points.
    if (::stat(name.constData(), &info) != 0) {
        if (grund)
            *grund = QStringLiteral("ist ein Verweis, der ins Leere oder im Kreis führt (") +
                     systemGrund(errno) + u')';
        return Dateiart::Unbrauchbar;
    }
    if (S_ISREG(info.st_mode))
        return Dateiart::Regulaer;
    if (grund)
        *grund = QStringLiteral("ist ein Verweis auf etwas, das ") + artBeschreibung(info.st_mode);
    return Dateiart::Unbrauchbar;
}

bool verzeichnisPrivatAnlegen(const QString& pfad, QString* grund) {
    // From the top down, so that each missing part is made with 0700 and not
    // with whatever a library's default is.
    const QStringList teile = pfad.split(u'/', Qt::SkipEmptyParts);
    // An absolute path keeps its leading slash; a relative one is built from the current
    // directory.
    QString bisher = pfad.startsWith(u'/') ? QStringLiteral("/") : QString();
    for (const QString& teil : teile) {
        bisher += teil;
        const QByteArray name = QFile::encodeName(bisher);
        // EEXIST is accepted for every part, even one that is a file; the stat below catches that
        // case as ENOTDIR.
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
    // Returns without a change for another owner's file or one with no group or other bits; mode
    // 0644, for example, has 044 set and becomes 0600.
    if (::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_uid != ::geteuid() || (info.st_mode & 077) == 0)
        return;
    ::chmod(name.constData(), 0600);
}
