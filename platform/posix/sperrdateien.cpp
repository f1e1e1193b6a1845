// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/sperrdateien.h"

#include "platform/posix/dateisicherheit.h"
#include "platform/protokoll.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {
const char* const instanzDatei = "tarvo-linkgenerator.lock";
const char* const meldungsDatei = "tarvo-linkgenerator-meldung.lock";
} // namespace

LockDateiInstanzpruefung::LockDateiInstanzpruefung(const QString& ersatzVerzeichnis)
    : ersatzVerzeichnis_(ersatzVerzeichnis) {}

LockDateiInstanzpruefung::~LockDateiInstanzpruefung() {
    for (const int datei : {datei_, meldungsDatei_}) {
        if (datei >= 0)
            ::close(datei);
    }
}

QString LockDateiInstanzpruefung::laufzeitVerzeichnis() {
    // The freedesktop rules: a relative path is to be ignored. Qt takes it as
    // it is, relative to whatever the working directory is, so that two
    // starts in different directories would not find each other's lock.
    const QByteArray umgebung = qgetenv("XDG_RUNTIME_DIR");
    if (!umgebung.isEmpty() && !umgebung.startsWith('/')) {
        if (!std::exchange(relativGemeldet_, true))
            qCWarning(tarvoLog).noquote()
                << "XDG_RUNTIME_DIR is not an absolute path and is ignored:"
                << QFile::decodeName(umgebung);
        return QString();
    }
    // Qt gives the runtime directory only when it is this user's and private;
    // otherwise the empty text (it never falls back to a shared folder).
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

LockDateiInstanzpruefung::Ergebnis
LockDateiInstanzpruefung::sperren(const QString& ordnerPfad, const char* dateiname, int& datei) {
    if (ordnerPfad.isEmpty())
        return Ergebnis::Unmoeglich;
    // Only a folder of this user that nobody else may write to: in a shared
    // one, another user could hold the lock or plant a link.
    QString grund;
    const int ordner = privatenOrdnerOeffnen(ordnerPfad, &grund);
    if (ordner < 0) {
        qCWarning(tarvoLog).noquote() << "lock folder" << ordnerPfad << "-" << grund;
        return Ergebnis::Unmoeglich;
    }
    const int offen =
        ::openat(ordner, dateiname, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    const int fehler = errno;
    ::close(ordner);
    if (offen < 0) {
        qCWarning(tarvoLog).noquote()
            << "lock file" << dateiname << "in" << ordnerPfad << "-" << systemGrund(fehler);
        return Ergebnis::Unmoeglich;
    }
    struct stat info {};
    if (::fstat(offen, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        qCWarning(tarvoLog).noquote()
            << "lock file" << dateiname << "in" << ordnerPfad << "is no regular file of this user";
        ::close(offen);
        return Ergebnis::Unmoeglich;
    }
    int ergebnis;
    do
        ergebnis = ::flock(offen, LOCK_EX | LOCK_NB);
    while (ergebnis != 0 && errno == EINTR);
    if (ergebnis == 0) {
        datei = offen;
        return Ergebnis::Genommen;
    }
    const bool belegt = errno == EWOULDBLOCK;
    ::close(offen);
    return belegt ? Ergebnis::Belegt : Ergebnis::Unmoeglich;
}

bool LockDateiInstanzpruefung::andereInstanzLaeuft() {
    if (datei_ >= 0)
        return false;
    const QString laufzeit = laufzeitVerzeichnis();
    const Ergebnis inLaufzeit = sperren(laufzeit, instanzDatei, datei_);
    if (inLaufzeit != Ergebnis::Unmoeglich) {
        verzeichnis_ = laufzeit;
        return inLaufzeit == Ergebnis::Belegt;
    }
    QString grund;
    if (!verzeichnisPrivatAnlegen(ersatzVerzeichnis_, &grund)) {
        qCWarning(tarvoLog).noquote() << "lock folder" << ersatzVerzeichnis_ << "-" << grund;
        return false;
    }
    const Ergebnis ersatz = sperren(ersatzVerzeichnis_, instanzDatei, datei_);
    if (ersatz != Ergebnis::Unmoeglich)
        verzeichnis_ = ersatzVerzeichnis_;
    return ersatz == Ergebnis::Belegt;
}

bool LockDateiInstanzpruefung::meldungUebernehmen() {
    if (meldungsDatei_ >= 0)
        return true;
    // Without the lock each instance asks, as if there were none.
    return sperren(verzeichnis_, meldungsDatei, meldungsDatei_) != Ergebnis::Belegt;
}

QStringList LockDateiInstanzpruefung::privateVerzeichnisse() {
    if (verzeichnis_.isEmpty())
        return {};
    QStringList verzeichnisse{verzeichnis_};
    if (ersatzVerzeichnis_.isEmpty() || ersatzVerzeichnis_ == verzeichnis_)
        return verzeichnisse;
    QString grund;
    if (verzeichnisPrivatAnlegen(ersatzVerzeichnis_, &grund)) {
        const int ordner = privatenOrdnerOeffnen(ersatzVerzeichnis_, &grund);
        if (ordner >= 0) {
            ::close(ordner);
            verzeichnisse.append(ersatzVerzeichnis_);
        }
    }
    return verzeichnisse;
}

bool LockDateiInstanzpruefung::sperreUebernehmen(int deskriptor) {
    // Standard input, output and error are never a lock handed over.
    if (deskriptor < 3)
        return false;
    struct stat sperre {};
    bool behalten = datei_ < 0 && ::fstat(deskriptor, &sperre) == 0 && S_ISREG(sperre.st_mode) &&
                    sperre.st_uid == ::geteuid();
    // Only the lock file itself, in one of the places the check looks at.
    QString gefunden;
    for (const QString& ordnerPfad : {laufzeitVerzeichnis(), ersatzVerzeichnis_}) {
        if (!behalten || ordnerPfad.isEmpty())
            continue;
        QString grund;
        const int ordner = privatenOrdnerOeffnen(ordnerPfad, &grund);
        if (ordner < 0)
            continue;
        struct stat datei {};
        if (::fstatat(ordner, instanzDatei, &datei, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(datei.st_mode) && datei.st_dev == sperre.st_dev &&
            datei.st_ino == sperre.st_ino)
            gefunden = ordnerPfad;
        ::close(ordner);
        if (!gefunden.isEmpty())
            break;
    }
    // Still locked through this descriptor: the lock is the one the starting
    // process held, which no one else can hold meanwhile.
    behalten = !gefunden.isEmpty() && ::flock(deskriptor, LOCK_EX | LOCK_NB) == 0 &&
               ::fcntl(deskriptor, F_SETFD, FD_CLOEXEC) == 0;
    if (!behalten) {
        qCWarning(tarvoLog, "the instance lock handed over is not the lock: ignored");
        ::close(deskriptor);
        return false;
    }
    datei_ = deskriptor;
    verzeichnis_ = gefunden;
    return true;
}

void LockDateiInstanzpruefung::sperreAbgeben() {
    if (datei_ >= 0)
        ::close(datei_);
    datei_ = -1;
}
