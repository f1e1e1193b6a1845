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
    // Qt gives the runtime directory only when it is this user's and private;
    // otherwise the empty text (it never falls back to a shared folder).
    const Ergebnis laufzeit = sperren(
        QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), instanzDatei, datei_);
    if (laufzeit != Ergebnis::Unmoeglich) {
        verzeichnis_ = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        return laufzeit == Ergebnis::Belegt;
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
