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

    // A mutex belongs to a thread: it cannot be handed to a process started
    // to be the instance. That process waits for it instead (up to
    // wartezeitMs), true when it got it; the starting one lets go of it and
    // from then on counts the started process as the instance for as long as
    // that runs (it takes the handle over), so that it never takes the mutex
    // back in between.
    bool sperreUebernehmen(int wartezeitMs = 5000);
    void sperreAbgeben(HANDLE gestartet);

private:
    // Owns the mutex of that name once this instance holds it (waiting up to
    // wartezeitMs); false while another process does.
    static bool nehmen(const QString& name, HANDLE& mutex, bool& besessen, DWORD wartezeitMs = 0);

    QString name_;
    HANDLE instanz_ = nullptr;
    HANDLE meldung_ = nullptr;
    bool instanzBesessen_ = false;
    bool meldungBesessen_ = false;
    HANDLE gestartet_ = nullptr; // the process the instance was handed to
};
