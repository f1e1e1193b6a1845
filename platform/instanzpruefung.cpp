// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/instanzpruefung.h"

#include "platform/dateisicherheit.h"
#include "platform/protokoll.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The lock file's name in whichever folder ends up holding the lock, the runtime folder or the
// fallback folder.
const char* const dateiname = "tarvo-linkgenerator.lock";
} // namespace

LockDateiInstanzpruefung::LockDateiInstanzpruefung(const QString& ersatzVerzeichnis)
    : ersatzVerzeichnis_(ersatzVerzeichnis) {
    // With no folder given, the fallback is a TarvoLinkGenerator folder under Qt's generic config
    // location.
    if (ersatzVerzeichnis_.isEmpty())
        ersatzVerzeichnis_ =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/TarvoLinkGenerator");
}

// The descriptor stays open for the object's whole life because the flock lock lasts only while it
// is open. Closing it here releases the lock.
LockDateiInstanzpruefung::~LockDateiInstanzpruefung() {
    if (datei_ >= 0)
        ::close(datei_);
}

// Genommen means datei_ now holds the lock. Belegt means another process holds it. Unmoeglich
// covers every other outcome: an empty or unusable folder, a file of the wrong kind, or another
// flock error.
LockDateiInstanzpruefung::Ergebnis LockDateiInstanzpruefung::sperren(const QString& verzeichnis) {
    if (verzeichnis.isEmpty())
        return Ergebnis::Unmoeglich;
    // Only a folder of this user that nobody else may write to: in a shared
    // one, another user could hold the lock or plant a link.
    const int ordner =
        ::open(QFile::encodeName(verzeichnis).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordner < 0) {
        qCWarning(tarvoLog).noquote() << "Sperrordner" << verzeichnis << "-" << systemGrund(errno);
        return Ergebnis::Unmoeglich;
    }
    struct stat info {};
    // Mask 022 catches write permission for group or others, for example mode 0775.
    if (::fstat(ordner, &info) != 0 || info.st_uid != ::geteuid() || (info.st_mode & 022) != 0) {
        qCWarning(tarvoLog).noquote()
            << "Sperrordner" << verzeichnis << "gehört nicht allein diesem Benutzer";
        ::close(ordner);
        return Ergebnis::Unmoeglich;
    }
    // openat works relative to the folder descriptor just checked, so the folder cannot be swapped
    // in between. O_NOFOLLOW refuses a link at the name, and O_NONBLOCK keeps a FIFO placed there
    // from blocking the open.
    const int datei =
        ::openat(ordner, dateiname, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    // errno is saved before close, which could overwrite it.
    const int fehler = errno;
    ::close(ordner);
    if (datei < 0) {
        qCWarning(tarvoLog).noquote()
            << "Sperrdatei in" << verzeichnis << "-" << systemGrund(fehler);
        return Ergebnis::Unmoeglich;
    }
    // O_CREAT may have opened something that already existed, so its kind and owner are checked on
    // the open descriptor.
    if (::fstat(datei, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        qCWarning(tarvoLog).noquote()
            << "Sperrdatei in" << verzeichnis << "ist keine gewöhnliche Datei dieses Benutzers";
        ::close(datei);
        return Ergebnis::Unmoeglich;
    }
    int ergebnis;
    // A signal that interrupts flock is retried rather than taken as a failure.
    do
        ergebnis = ::flock(datei, LOCK_EX | LOCK_NB);
    while (ergebnis != 0 && errno == EINTR);
    if (ergebnis == 0) {
        datei_ = datei;
        return Ergebnis::Genommen;
    }
    // errno is read before close. Only EWOULDBLOCK means that another process holds the lock.
    const bool belegt = errno == EWOULDBLOCK;
    ::close(datei);
    return belegt ? Ergebnis::Belegt : Ergebnis::Unmoeglich;
}

// Once this object holds the lock it keeps it, so a repeated call is false. An empty runtime
// location makes sperren return Unmoeglich at once, and only then is the fallback folder tried.
bool LockDateiInstanzpruefung::andereInstanzLaeuft() {
    if (datei_ >= 0)
        return false;
    // Qt gives the runtime directory only when it is this user's and 0700;
    // otherwise the empty text (it never falls back to a shared folder).
    const Ergebnis laufzeit =
        sperren(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    if (laufzeit != Ergebnis::Unmoeglich)
        return laufzeit == Ergebnis::Belegt;
    QString grund;
    // If the fallback folder cannot be made, the answer is that no other instance runs, so this
    // one still starts.
    if (!verzeichnisPrivatAnlegen(ersatzVerzeichnis_, &grund)) {
        qCWarning(tarvoLog).noquote() << "Sperrordner" << ersatzVerzeichnis_ << "-" << grund;
        return false;
    }
    return sperren(ersatzVerzeichnis_) == Ergebnis::Belegt;
}
