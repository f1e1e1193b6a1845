// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/instanzpruefung.h"

#include "platform/laufzeitverzeichnis.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

LockDateiInstanzpruefung::LockDateiInstanzpruefung() = default;

LockDateiInstanzpruefung::~LockDateiInstanzpruefung() {
    if (datei_ >= 0)
        ::close(datei_);
    if (meldungsDatei_ >= 0)
        ::close(meldungsDatei_);
}

bool LockDateiInstanzpruefung::andereInstanzLaeuft() {
    if (datei_ >= 0)
        return false;
    const QString verzeichnis = privatesLaufzeitverzeichnis();
    if (verzeichnis.isEmpty())
        return false;
    verzeichnis_ = QFile::encodeName(verzeichnis);
    const QByteArray pfad =
        QFile::encodeName(verzeichnis + QStringLiteral("/tarvo-linkgenerator.lock"));
    const int datei = ::open(pfad.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (datei < 0)
        return false;
    int ergebnis;
    do
        ergebnis = ::flock(datei, LOCK_EX | LOCK_NB);
    while (ergebnis != 0 && errno == EINTR);
    if (ergebnis == 0) {
        datei_ = datei;
        return false;
    }
    const bool belegt = errno == EWOULDBLOCK;
    ::close(datei);
    return belegt;
}

bool LockDateiInstanzpruefung::meldungUebernehmen() {
    if (meldungsDatei_ >= 0 || verzeichnis_.isEmpty())
        return true;
    const QByteArray pfad = verzeichnis_ + "/tarvo-linkgenerator-meldung.lock";
    const int datei = ::open(pfad.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // Without the file each instance asks, as if there were no lock.
    if (datei < 0)
        return true;
    int ergebnis;
    do
        ergebnis = ::flock(datei, LOCK_EX | LOCK_NB);
    while (ergebnis != 0 && errno == EINTR);
    if (ergebnis == 0) {
        meldungsDatei_ = datei;
        return true;
    }
    const bool belegt = errno == EWOULDBLOCK;
    ::close(datei);
    return !belegt;
}
