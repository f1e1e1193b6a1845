// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/dateisicherheit.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Links followed one after another before a path counts as a circle.
constexpr int hoechstensVerweise = 16;

std::function<void(const QString&)>& pruefungsnaht() {
    static std::function<void(const QString&)> naht;
    return naht;
}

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

QString nichtGewoehnlich(mode_t modus, bool hinterVerweis) {
    return hinterVerweis
               ? QStringLiteral("Der Pfad ist ein Verweis auf %1, keine gewöhnliche Datei.")
                     .arg(art(modus))
               : QStringLiteral("Der Pfad ist %1, keine gewöhnliche Datei.").arg(art(modus));
}

QString insLeere(int fehler) {
    return QStringLiteral("Der Pfad ist ein Verweis, der ins Leere oder im Kreis führt (%1).")
        .arg(systemGrund(fehler));
}

} // namespace

QString systemGrund(int fehler) {
    return qt_error_string(fehler);
}

void setPruefungsnaht(std::function<void(const QString&)> naht) {
    pruefungsnaht() = std::move(naht);
}

int privatenOrdnerOeffnen(const QString& pfad, QString* grund, bool* fehlt) {
    const QByteArray name = QFile::encodeName(pfad);
    auto fehler = [&](int nummer) {
        if (fehlt)
            *fehlt = nummer == ENOENT;
        if (grund)
            *grund = systemGrund(nummer);
        return -1;
    };
    if (fehlt)
        *fehlt = false;
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0)
        return fehler(errno);
    if (S_ISLNK(info.st_mode) && info.st_uid != ::geteuid()) {
        if (grund)
            *grund =
                QStringLiteral("Der Ordner %1 ist ein Verweis eines anderen Benutzers.").arg(pfad);
        return -1;
    }
    const int ordner = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordner < 0)
        return fehler(errno);
    // Another user who owns the folder or may write to it could put a link
    // at any name there, or swap the file for something else.
    QString warum;
    if (::fstat(ordner, &info) != 0)
        warum = systemGrund(errno);
    else if (info.st_uid != ::geteuid())
        warum = QStringLiteral("Der Ordner %1 gehört einem anderen Benutzer.").arg(pfad);
    else if ((info.st_mode & 022) != 0)
        warum = QStringLiteral("Den Ordner %1 dürfen auch andere Benutzer ändern.").arg(pfad);
    if (warum.isEmpty())
        return ordner;
    ::close(ordner);
    if (grund)
        *grund = warum;
    return -1;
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

GepruefteDatei::GepruefteDatei(const QString& pfad) {
    oeffnen(pfad, 0);
}

GepruefteDatei::~GepruefteDatei() {
    schliessen();
}

void GepruefteDatei::schliessen() {
    if (datei_ >= 0)
        ::close(datei_);
    if (ordner_ >= 0)
        ::close(ordner_);
    datei_ = ordner_ = -1;
}

void GepruefteDatei::unbrauchbar(const QString& grund) {
    schliessen();
    art_ = Dateiart::Unbrauchbar;
    grund_ = grund;
}

void GepruefteDatei::oeffnen(const QString& pfad, int verweise) {
    const QFileInfo teile(pfad);
    bool fehlt = false;
    ordner_ = privatenOrdnerOeffnen(teile.path(), &grund_, &fehlt);
    if (ordner_ < 0) {
        art_ = fehlt ? Dateiart::Fehlt : Dateiart::Unbrauchbar;
        return;
    }
    name_ = QFile::encodeName(teile.fileName());
    for (;;) {
        // Looked at first: anything but a regular file or a link is never
        // opened, a device not even without blocking.
        struct stat vorher {};
        if (::fstatat(ordner_, name_.constData(), &vorher, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) {
                art_ = Dateiart::Fehlt;
                return;
            }
            return unbrauchbar(systemGrund(errno));
        }
        if (S_ISLNK(vorher.st_mode))
            return verweisFolgen(pfad, vorher, verweise);
        if (!S_ISREG(vorher.st_mode))
            return unbrauchbar(nichtGewoehnlich(vorher.st_mode, verweise > 0));
        if (pruefungsnaht())
            pruefungsnaht()(pfad);
        // What was looked at may have been swapped meanwhile: what counts is
        // what the descriptor holds. Without blocking (a FIFO), without
        // becoming the controlling terminal (a device), without following a
        // link (which is looked at again above).
        datei_ = ::openat(ordner_, name_.constData(),
                          O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        if (datei_ < 0) {
            if (errno == ELOOP)
                continue;
            if (errno == ENOENT) {
                art_ = Dateiart::Fehlt;
                return;
            }
            return unbrauchbar(systemGrund(errno));
        }
        break;
    }
    if (::fstat(datei_, &info_) != 0)
        return unbrauchbar(systemGrund(errno));
    if (!S_ISREG(info_.st_mode))
        return unbrauchbar(nichtGewoehnlich(info_.st_mode, verweise > 0));
    if (info_.st_uid != ::geteuid())
        return unbrauchbar(QStringLiteral("Die Datei %1 gehört einem anderen Benutzer.").arg(pfad));
    art_ = Dateiart::Regulaer;
}

void GepruefteDatei::verweisFolgen(const QString& pfad, const struct stat& verweis, int verweise) {
    // A link of another user could be turned to any file of this user.
    if (verweis.st_uid != ::geteuid())
        return unbrauchbar(QStringLiteral("%1 ist ein Verweis eines anderen Benutzers.").arg(pfad));
    if (verweise == hoechstensVerweise)
        return unbrauchbar(insLeere(ELOOP));
    QByteArray ziel(PATH_MAX, Qt::Uninitialized);
    const ssize_t laenge = ::readlinkat(ordner_, name_.constData(), ziel.data(), ziel.size());
    if (laenge < 0)
        return unbrauchbar(systemGrund(errno));
    ziel.truncate(laenge);
    QString zielPfad = QFile::decodeName(ziel);
    if (!zielPfad.startsWith(u'/'))
        zielPfad = QFileInfo(pfad).path() + u'/' + zielPfad;
    schliessen();
    oeffnen(zielPfad, verweise + 1);
    // A link that leads nowhere would make the first write create a file
    // wherever it points.
    if (art_ == Dateiart::Fehlt)
        unbrauchbar(insLeere(ENOENT));
}

void GepruefteDatei::privatMachen() {
    if (art_ == Dateiart::Regulaer && (info_.st_mode & 077) != 0 && ::fchmod(datei_, 0600) == 0)
        info_.st_mode = (info_.st_mode & ~07777) | 0600;
}

bool GepruefteDatei::lesen(QByteArray* inhalt, QString* grund) const {
    inhalt->clear();
    if (art_ == Dateiart::Fehlt)
        return true;
    if (art_ != Dateiart::Regulaer) {
        if (grund)
            *grund = grund_;
        return false;
    }
    inhalt->resize(info_.st_size);
    qsizetype gelesen = 0;
    for (;;) {
        if (gelesen == inhalt->size())
            inhalt->resize(gelesen + 65536); // grown meanwhile
        const ssize_t n =
            ::pread(datei_, inhalt->data() + gelesen, inhalt->size() - gelesen, gelesen);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            if (grund)
                *grund = systemGrund(errno);
            return false;
        }
        if (n == 0)
            break;
        gelesen += n;
    }
    inhalt->resize(gelesen);
    return true;
}

bool GepruefteDatei::ersetzen(const QByteArray& inhalt, QString* grund) const {
    auto fehler = [grund](int nummer) {
        if (grund)
            *grund = systemGrund(nummer);
        return false;
    };
    if (art_ == Dateiart::Unbrauchbar) {
        if (grund)
            *grund = grund_;
        return false;
    }
    if (ordner_ < 0)
        return fehler(ENOENT);
    const bool gab = art_ == Dateiart::Regulaer;
    auto zufallsname = [this] {
        return name_ + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
    };

    // Without a name until it is whole, so that a process killed meanwhile
    // leaves nothing behind; a file system without unnamed files gets a
    // named one.
    QByteArray neu;
    int datei = ::openat(ordner_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    for (int versuch = 0; datei < 0; ++versuch) {
        neu = zufallsname();
        datei = ::openat(ordner_, neu.constData(),
                         O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (datei < 0 && (errno != EEXIST || versuch == 10))
            return fehler(errno);
    }
    auto abbrechen = [&](int nummer) {
        ::close(datei);
        if (!neu.isEmpty())
            ::unlinkat(ordner_, neu.constData(), 0);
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
    if (gab && ::fchmod(datei, info_.st_mode & 0700) != 0)
        return abbrechen(errno);
    // QSettings takes a file as unchanged while size and modification time
    // (in milliseconds) are: the new file must differ from the old one.
    struct stat jetzt {};
    auto millisekunden = [](const timespec& t) {
        return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    };
    if (gab && ::fstat(datei, &jetzt) == 0 &&
        millisekunden(jetzt.st_mtim) <= millisekunden(info_.st_mtim)) {
        const qint64 spaeter = millisekunden(info_.st_mtim) + 1;
        const timespec zeiten[2] = {{0, UTIME_OMIT}, {spaeter / 1000, (spaeter % 1000) * 1000000}};
        ::futimens(datei, zeiten);
    }
    if (::fsync(datei) != 0)
        return abbrechen(errno);
    if (neu.isEmpty()) {
        // A name beside the old file; the rename then replaces the old one.
        const QByteArray eigenes = "/proc/self/fd/" + QByteArray::number(datei);
        for (int versuch = 0;; ++versuch) {
            const QByteArray name = zufallsname();
            if (::linkat(AT_FDCWD, eigenes.constData(), ordner_, name.constData(),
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
        ::unlinkat(ordner_, neu.constData(), 0);
        return fehler(nummer);
    }
    if (::renameat(ordner_, neu.constData(), ordner_, name_.constData()) != 0) {
        const int nummer = errno;
        ::unlinkat(ordner_, neu.constData(), 0);
        return fehler(nummer);
    }
    // The new name on disk as well.
    ::fsync(ordner_);
    return true;
}
