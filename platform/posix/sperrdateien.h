// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/instanzpruefung.h"

#include <QString>

// Advisory locks (flock) on files in a directory only this user may enter:
// the runtime directory when Qt accepts it and the lock can be taken there,
// else the private folder beside the settings. They are the instance lock, held by the first
// instance for its whole run, and a second one held by the instance that
// tells the user of the first. The system drops a lock when its process ends
// in any way, killed or crashed included, so a file left behind never blocks
// a start. A link is never followed there, and only a folder of this user
// that nobody else may write to is used. When no lock can be taken at all,
// the check errs on the side of starting, and every later instance asks.
class LockDateiInstanzpruefung : public Instanzpruefung {
public:
    // ersatzVerzeichnis: the private folder beside the settings, for when the
    // runtime directory is not private.
    explicit LockDateiInstanzpruefung(const QString& ersatzVerzeichnis);
    ~LockDateiInstanzpruefung() override;
    LockDateiInstanzpruefung(const LockDateiInstanzpruefung&) = delete;
    LockDateiInstanzpruefung& operator=(const LockDateiInstanzpruefung&) = delete;
    bool andereInstanzLaeuft() override;
    bool meldungUebernehmen() override;

    // The directory of the locks, which also holds the command socket, once
    // andereInstanzLaeuft has found one; empty before and without one.
    QString verzeichnis() const { return verzeichnis_; }

private:
    enum class Ergebnis { Genommen, Belegt, Unmoeglich };
    Ergebnis sperren(const QString& ordnerPfad, const char* dateiname, int& datei);

    QString ersatzVerzeichnis_;
    QString verzeichnis_;
    int datei_ = -1;         // open and locked while this instance is the first
    int meldungsDatei_ = -1; // open and locked while this instance tells the user
};
