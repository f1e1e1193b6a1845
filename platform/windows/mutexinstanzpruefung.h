// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/instanzpruefung.h"

#include <QString>

#include <windows.h>

// Named mutexes in the namespace of the user's session (Local\): the instance
// mutex, owned by the first instance for its whole run, and a second one
// owned by the instance that tells the user of the first. Windows hands a
// mutex on when its owner ends in any way, killed or crashed included, so a
// lost instance never blocks a start. When no mutex can be made at all, the
// check errs on the side of starting, and every later instance asks.
class MutexInstanzpruefung : public Instanzpruefung {
public:
    // name: the part of the mutex names that tells the program apart (tests
    // use names of their own).
    explicit MutexInstanzpruefung(const QString& name = QStringLiteral("TarvoLinkgenerator"));
    ~MutexInstanzpruefung() override;
    MutexInstanzpruefung(const MutexInstanzpruefung&) = delete;
    MutexInstanzpruefung& operator=(const MutexInstanzpruefung&) = delete;

    bool andereInstanzLaeuft() override;
    bool meldungUebernehmen() override;

private:
    // Owns the mutex of that name once this instance holds it; false while
    // another process does.
    static bool nehmen(const QString& name, HANDLE& mutex, bool& besessen);

    QString name_;
    HANDLE instanz_ = nullptr;
    HANDLE meldung_ = nullptr;
    bool instanzBesessen_ = false;
    bool meldungBesessen_ = false;
};
