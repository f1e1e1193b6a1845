#include "platform/instanzpruefung.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

LockDateiInstanzpruefung::LockDateiInstanzpruefung() = default;

LockDateiInstanzpruefung::~LockDateiInstanzpruefung() = default;

bool LockDateiInstanzpruefung::andereInstanzLaeuft() {
    if (sperre_ && sperre_->isLocked())
        return false;
    QString verzeichnis = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (verzeichnis.isEmpty())
        verzeichnis = QDir::tempPath();
    sperre_ =
        std::make_unique<QLockFile>(verzeichnis + QStringLiteral("/tarvo-linkgenerator.lock"));
    // Stale only when its process is gone, never by age: the first instance may
    // run for weeks.
    sperre_->setStaleLockTime(0);
    if (sperre_->tryLock(0))
        return false;
    return sperre_->error() == QLockFile::LockFailedError;
}
