// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/laufzeitverzeichnis.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A real directory (no symlink) of this user that nobody else may enter;
// permissions too wide are narrowed.
bool privatesVerzeichnis(const QString& pfad) {
    const QByteArray name = QFile::encodeName(pfad);
    struct stat info {};
    // lstat does not follow a link, so a link to someone's directory fails the S_ISDIR test.
    if (::lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid())
        return false;
    // A mode of 0700 passes unchanged. A wider mode such as 0755 is narrowed to 0700 and passes
    // only if chmod succeeds.
    return (info.st_mode & 0077) == 0 || ::chmod(name.constData(), 0700) == 0;
}

} // namespace

QString privatesLaufzeitverzeichnis() {
    // A non-empty runtime location is returned without further checks.
    const QString laufzeit = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!laufzeit.isEmpty())
        return laufzeit;
    const QString einstellungen =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
        QStringLiteral("/TarvoLinkGenerator");
    const QString ersatz = einstellungen + QStringLiteral("/laufzeit");
    // Failures of the mkdir calls, such as EEXIST, are ignored. privatesVerzeichnis judges the
    // folder afterwards, so a folder owned by someone else or a link still yields the empty text.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    ::mkdir(QFile::encodeName(einstellungen).constData(), 0700);
    ::mkdir(QFile::encodeName(ersatz).constData(), 0700);
    return privatesVerzeichnis(ersatz) ? ersatz : QString();
}
