// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// Whether another instance of the program is running for the same user.
class Instanzpruefung {
public:
    virtual ~Instanzpruefung() = default;
    // True for every instance started while the first one runs.
    virtual bool andereInstanzLaeuft() = 0;
    // For an instance that is not the first: true for the one that may now
    // tell the user so, false while another one is telling. The right is kept
    // until the asking instance ends.
    virtual bool meldungUebernehmen() = 0;
};

// An advisory lock (flock) on a file in the user's runtime directory, held by
// the first instance for its whole run. The system drops it when its process
// ends in any way, killed or crashed included, so a file left behind never
// blocks a start. When the file cannot be opened at all (no writable runtime
// directory), the check errs on the side of starting.
class LockDateiInstanzpruefung : public Instanzpruefung {
public:
    LockDateiInstanzpruefung();
    ~LockDateiInstanzpruefung() override;
    LockDateiInstanzpruefung(const LockDateiInstanzpruefung&) = delete;
    LockDateiInstanzpruefung& operator=(const LockDateiInstanzpruefung&) = delete;
    bool andereInstanzLaeuft() override;
    // A second lock file next to the first, held while the box is shown.
    bool meldungUebernehmen() override;

private:
    int datei_ = -1; // open and locked while this instance is the first
    // Open and locked while this instance tells the user of the first one.
    int meldungsDatei_ = -1;
    // Where the lock files are, once the first check has run.
    QByteArray verzeichnis_;
};
